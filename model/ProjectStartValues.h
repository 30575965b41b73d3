#pragma once
// What a project brings besides its elements (every setting, the element
// tables, the joint hardware and the grid module), put back to the values
// the program starts with.

// Puts back what a project brings and the resets keep to the values the
// program starts with.
void RestoreProjectStartValues();

// RestoreProjectStartValues as a load begins: what no project file holds
// keeps its current value instead, as a reader leaves what its layout does
// not hold: the 診断 flags of the mud-wall rows (the element data file
// carries them). Every load starts here.
void RestoreProjectStartValuesBeforeLoad();
