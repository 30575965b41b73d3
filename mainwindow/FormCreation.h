#pragma once
// Creating and ending the program's forms, whose variables the forms table
// (forms/Forms.h) holds: the main window first, then every other form in a
// fixed order, each once. The main window reaches every form; the forms
// reach the main window only through its port.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "forms/Forms.h"
// Palettes that stand where a plain tool palette is expected.
#include "elements/FloorSpecPalette.h"
#include "elements/FoundationPalette.h"
#include "elements/GableWallPalette.h"
#include "elements/RoofFloorPalette.h"
#include "elements/WallPalette.h"
#include "mainwindow/FreeLineDialogs.h"
#include "mainwindow/TextLabelDialogs.h"
#include "model/ViewState.h"

class QWidget;
class TToolPalette;

// Creates the main window (which asks before a second instance starts) and
// then every other form; the report menu items then open the report
// preview. False when the user declined to start: nothing is left created
// then.
bool CreateForms(const QStringList& arguments);
// Deletes every form, the main window last.
void DestroyForms();

// The tool palette of each edit mode, by EditMode; null for a mode without
// one (the beam mode).
std::array<TToolPalette*, EditModeCount> PalettesByEditMode();

// The forms in the order of their creation. The program does not ask for
// them: the tests do, and it stays here because the order is this file's.
std::vector<QWidget*> AllForms();
