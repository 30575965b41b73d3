#pragma once
// Brings the model and the editing state to those of an empty project.
#include <cstdint>

#include "model/ProjectStartValues.h"  // the start values every reset and load begins from

enum ResetMode : int32_t {
  ResetForStartUp = 0,
  ResetForNewProject = 1,  // File > New
  ResetBeforeLoad = 2,     // keeps every setting and the file path for the reader
};

void ResetModel(int32_t mode);
