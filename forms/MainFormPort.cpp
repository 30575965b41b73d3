#include "forms/MainFormPort.h"

namespace {
MainFormPort* gPort = nullptr;
}  // namespace

void SetMainFormPort(MainFormPort* port) { gPort = port; }
MainFormPort* GetMainFormPort() { return gPort; }
