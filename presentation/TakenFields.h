#pragma once
// Which number fields of its palette and change dialog an element takes: one
// rule per element kind, shared by the palette that places the element and
// the dialog that changes it. An element takes a field whose value its
// calculation reads (its strength, its weight in the load take-off) or the
// plan draws with it. A field it does not take may hold any text: no check
// looks at it, and the element keeps what it had there (a new one the
// palette's last number). A field it takes is refused while it shows no
// number in its range.
#include <cstdint>

// The number fields of the wall palette and the wall change dialog.
enum class WallNumber : uint8_t {
  Height,
  WingWallStart,
  WingWallEnd,
  Weight,
  PanelLeftHeight,
  PanelRightHeight,
  MudWallHeight,
  BraceHeight,
};

// What decides them, coded as the WallRecord fields of the same names; -1
// for a radio group or list that shows no choice.
struct WallChoices {
  int32_t OpeningKind;  // 0 無開口
  int32_t WeightClass;  // 2 個別
  int32_t BraceKind;    // 0 無し, for this and the element rows below
  int32_t MudWallKind;
  int32_t PanelLeft, PanelRight;
};

// The wall's height always; the wing walls only with an opening, whose
// fitting they frame; the weight only with 個別 (軽い and 重い take the load
// take-off's); the height of the brace, of the mud wall and of each panel
// only with that element (anything but 無し, 不明 included). A group without
// a choice counts as one that takes the field, but for the weight.
bool WallTakes(const WallChoices& wall, WallNumber number);

// The number fields of the roof/floor palette and its change dialog.
enum class AreaNumber : uint8_t { LiveLoad, AddedLoad, DeadLoad, Slope };

// By area code: the live and the added load every area but the maximum
// rectangle, which carries none; the individual dead load only a code of the
// individual weight (個別 with a kind that has weights); the slope no area,
// since no weight of an area reads it (the area keeps it and the plan's
// description shows it).
bool AreaTakes(int32_t areaCode, AreaNumber number);

// The number fields of the gable palette.
enum class GableNumber : uint8_t { Weight, Slope, Height };

// By weight class and shape (GableWallRecord): the weight only with 個別
// (0); the slope only the pitched shapes 片流れ and 両流れ, whose weight rises
// with it (a parapet weighs by its height alone); the height every shape.
bool GableWallTakes(int32_t weightClass, int32_t shape, GableNumber number);
