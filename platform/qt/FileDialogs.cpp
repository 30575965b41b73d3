#include "platform/qt/FileDialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/qt/ModalDialogs.h"

namespace {
FileDialogPort* gPort = nullptr;
QWidget* gParent = nullptr;

// Qt's file list writes sizes and times in the system's locale, which need
// not be the program's: these two columns are written again in the default
// locale, sizes in the units of the Windows Explorer ("12 KB").
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kTimeColumn = 3;

// The types of the program's own files, named as the open dialog's filter
// and the element-table editors' filters name them. The system's type
// database knows none of these extensions and calls them 不明 (or a text
// document, by their bytes).
struct OwnFileType {
  const char* Suffix;  // lower case, without the dot
  const char* Name;
};
constexpr OwnFileType kOwnFileTypes[] = {
    {"tyc", "改修ファイル"},         {"tyb", "2012年診断ファイル"},   {"ty0", "2004診断ファイル"},
    {"ty3", "2012年版改修ファイル"}, {"ty2", "2004年版改修ファイル"}, {"yd1", "要素データファイル"},
    {"yd2", "要素データファイル"},
};

// The type column's names. The file system model asks for them on its
// gatherer thread and sorts by them, so they are given here rather than by
// the proxy below. A folder's type is a text of Qt's that its Japanese
// translation lacks ("Folder").
class OwnFileTypeNames : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("フォルダー");
    if (info.isFile()) {
      const QString suffix = info.suffix();
      for (const OwnFileType& own : kOwnFileTypes)
        if (suffix.compare(QLatin1String(own.Suffix), Qt::CaseInsensitive) == 0)
          return QString::fromUtf8(own.Name);
    }
    return QFileIconProvider::type(info);
  }
};

class FileListInDefaultLocale : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role == Qt::DisplayRole && files && index.isValid()) {
      const QModelIndex source = mapToSource(index);
      if (index.column() == kSizeColumn && !files->isDir(source))
        return QLocale().formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
      if (index.column() == kTimeColumn)
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }

  // The dialog's type names. The proxy is made after the dialog's file
  // system model and so deleted after it and its thread, which ask them.
  OwnFileTypeNames TypeNames;
};

}  // namespace

FileDialogPort::~FileDialogPort() = default;

FileDialogPort* SetFileDialogPort(FileDialogPort* port) { return std::exchange(gPort, port); }
void SetFileDialogParent(QWidget* parent) { gParent = parent; }

std::string QtFilterOf(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    // A description that already names its pattern keeps it.
    entries << (description.contains(QLatin1Char('('))
                    ? description
                    : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
  }
  return entries.join(QStringLiteral(";;")).toStdString();
}

QFileDialog* NewFileDialog(const FileDialogRequest& request, QWidget* parent) {
  auto* dialog = new QFileDialog(parent);
  // Qt's own dialog, whose list the proxy can reach.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  auto* list = new FileListInDefaultLocale(dialog);
  dialog->setProxyModel(list);
  dialog->setIconProvider(&list->TypeNames);
  // The columns as wide as Japanese sizes, types and times need, not as
  // wide as English ones.
  if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
    const QLocale locale;
    const QFontMetrics metrics = details->fontMetrics();
    const auto fit = [&](int column, const QString& widest) {
      details->header()->resizeSection(column, metrics.horizontalAdvance(widest) + 24);
    };
    fit(kSizeColumn, locale.formattedDataSize(1023, 1, QLocale::DataSizeTraditionalFormat));
    fit(kTypeColumn, QStringLiteral("平文テキストドキュメント"));
    fit(kTimeColumn, locale.toString(QDateTime(QDate(2088, 12, 28), QTime(23, 58)), QLocale::ShortFormat));
    dialog->resize(std::max(dialog->width(), 820), dialog->height());
  }
  dialog->setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setNameFilter(QString::fromStdString(QtFilterOf(request.Filter)));
  if (!request.DefaultSuffix.empty()) dialog->setDefaultSuffix(QString::fromStdString(request.DefaultSuffix));
  if (!request.FileName.empty()) dialog->selectFile(QString::fromStdString(request.FileName));
  return dialog;
}

std::optional<std::string> AskFileName(const FileDialogRequest& request) {
  const ModalDialogScope scope;
  if (gPort) return gPort->Ask(request);
  const std::unique_ptr<QFileDialog> dialog(NewFileDialog(request, gParent));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().front().toStdString();
}
