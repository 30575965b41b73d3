/*
 * Changes the grid module: the dialog's text is parsed and checked against the module range and
 * the project file's millimetre field, then both axis tables are laid out again from axis 0.
 * LayOut walks the intervals in order, measuring each at its width before the change, and
 * LayOutGridToModule keeps a GridBackup so a grid that no longer fits a project file is restored
 * whole. The undo ring is emptied and ModifiedFlag set only after a layout that stands.
 */
#include "editing/GridModuleChange.h"

#include <cmath>

#include "editing/SlotCopy.h"
#include "model/FileState.h"
#include "model/Grid.h"
#include "model/GridFileBounds.h"
#include "model/NumberField.h"
#include "platform/MessageBox.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"

namespace {

constexpr int32_t kLastAxis = 199;

// Lays one direction out again; the widths are those of before the change.
// Each axis lies on its millimetre, laid from the one before as it lies.
void LayOut(double (&axes)[200], double oldModule, double m, ModuleSpacingRule rule) {
  double previousOld = axes[0];
  for (int32_t i = 0; i < kLastAxis; ++i) {
    // axes[i] has already been moved, so the old width comes from previousOld. Example: old axes
    // 0, 0.91, 1.82 at module 0.91 with new module 1.0 give 0, 1.0, 2.0.
    const double w = axes[i + 1] - previousOld;
    previousOld = axes[i + 1];
    double width = w;
    // Whatever the rule, an interval within 1e-9 of the old module takes the new one.
    if (rule == ModuleSpacingRule::AllToModule || std::fabs(w - oldModule) < 1e-9) {
      width = m;
    } else if (rule == ModuleSpacingRule::Proportional) {
      width = w * m / oldModule;
    }
    axes[i + 1] = HeldGridPosition(axes[i] + width);
  }
}

}  // namespace

bool LayOutGridToModule(double m, ModuleSpacingRule rule) {
  const GridBackup before;
  // Read before GridModule is overwritten: LayOut compares widths and scales by it.
  const double oldModule = GridModule;
  GridModule = m;
  LayOut(GridAxisX, oldModule, m, rule);
  LayOut(GridAxisY, oldModule, m, rule);
  if (!GridFitsProjectFile()) {
    before.Restore();
    return false;
  }
  EmptyUndoRing();
  return true;
}

bool ChangeGridModuleFromText(std::string_view text, ModuleSpacingRule rule) {
  double m = 0;
  if (!ParseNumberText(text, m)) {
    MessageBox("モジュール値は'0.600'～'1.820'の数値で入力して下さい。", "入力値確認", 64);
    return false;
  }
  if (m < MinGridModule) {
    MessageBox("モジュール値は'0.600'以上にして下さい。", "入力値確認", 64);
    return false;
  }
  if (m > MaxGridModule) {
    MessageBox("モジュール値は'1.820'以下にして下さい。", "入力値確認", 64);
    return false;
  }
  // The project file keeps the module in whole millimetres.
  if (!FileNumberBounds.GridModule.Holds(m)) {
    MessageBox("モジュール値は小数点以下 3 桁までで入力して下さい。", "入力値確認", 64);
    return false;
  }
  // The grid is laid out at the value the file field keeps, so the module in memory is the one a
  // save and an open give back.
  if (!LayOutGridToModule(FileNumberBounds.GridModule.StoredValue(m), rule)) {
    TellGridTooLarge("モジュール値", "モジュールを変更");
    return false;
  }
  ModifiedFlag = 1;
  return true;
}
