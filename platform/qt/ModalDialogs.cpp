#include "platform/qt/ModalDialogs.h"

#include <QDialog>
#include <utility>

namespace {
ModalDialogPort* gPort = nullptr;
int gOpenScopes = 0;
std::function<void()> gOpened;
std::function<void()> gClosed;
}  // namespace

ModalDialogPort::~ModalDialogPort() = default;

ModalDialogPort* SetModalDialogPort(ModalDialogPort* port) { return std::exchange(gPort, port); }

int RunModal(QDialog& dialog) {
  const ModalDialogScope scope;
  if (gPort) return gPort->Run(dialog);
  return dialog.exec();
}

ModalDialogScope::ModalDialogScope() {
  if (++gOpenScopes == 1 && gOpened) gOpened();
}

ModalDialogScope::~ModalDialogScope() {
  if (--gOpenScopes == 0 && gClosed) gClosed();
}

void SetModalDialogHooks(std::function<void()> opened, std::function<void()> closed) {
  gOpened = std::move(opened);
  gClosed = std::move(closed);
}

bool ModalDialogOpen() { return gOpenScopes > 0; }
