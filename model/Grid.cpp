#include "model/Grid.h"

#include "model/NumberField.h"

double GridAxisX[GridAxisCountX];
double GridAxisY[GridAxisCountY];
int32_t GridAxisKindX[GridAxisCountX];
int32_t GridAxisKindY[GridAxisCountY];
double GridModule = DefaultGridModule;
int32_t GridSpacingCheckPending = 1;

double HeldGridPosition(double metres) {
  // A position the field cannot hold at all (or no number) stays as it is,
  // for the bounds of the grid edits to refuse (GridFitsProjectFile).
  const NumberField& field = FileNumberBounds.GridPosition;
  const bool held = metres >= LowestHeld(field.Stored) && metres <= HighestHeld(field.Stored);
  return held ? field.StoredValue(metres) : metres;
}

void LayOutGridAtModule() {
  for (int i = 0; i < GridAxisCountX; ++i) {
    GridAxisX[i] = HeldGridPosition(i * GridModule);
    GridAxisKindX[i] = GridAxisMain;
  }
  for (int i = 0; i < GridAxisCountY; ++i) {
    GridAxisY[i] = HeldGridPosition(i * GridModule);
    GridAxisKindY[i] = GridAxisMain;
  }
}

double PutAxisZeroAtOrigin(double (&axes)[GridAxisCountX]) {
  const double moved = -axes[0];
  for (double& position : axes) position = HeldGridPosition(position + moved);
  return moved;
}
