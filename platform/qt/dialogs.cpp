// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/dialogs.hpp"
#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

// FileName goes in as the suggested name and is overwritten only on acceptance, so a cancelled
// dialog leaves it as it was.
bool TSavePictureDialog::Execute() {
  QFileDialog dialog(ParentWidgetOf(form_), Q(Title), Q(InitialDir), Q(Filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added only to a name without a suffix: with "png", "plot" becomes "plot.png" but "plot.jpg"
  // stays.
  dialog.setDefaultSuffix(Q(DefaultExt));
  dialog.selectFile(Q(FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
  return true;
}

// Takes the pictures folder, else the home folder, if it exists and is writable. The current
// folder is the last resort and is returned unchecked.
std::string PicturesFolder() {
  auto writable = [](const QString& dir) {
    const QFileInfo info(dir);
    return !dir.isEmpty() && info.isDir() && info.isWritable();
  };
  // Without HOME, Qt takes / as the home folder, which is no place for a picture.
  if (!qEnvironmentVariableIsEmpty("HOME")) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (writable(pictures)) return pictures.toStdString();
    if (writable(QDir::homePath())) return QDir::homePath().toStdString();
  }
  return QDir::currentPath().toStdString();
}

// Returns only once the user has closed the box; a null form leaves it without a parent.
void ShowWarning(TForm* form, const std::string& caption, const std::string& text) {
  QMessageBox::warning(ParentWidgetOf(form), Q(caption), Q(text));
}
