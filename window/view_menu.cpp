#include "window/view_menu.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QStandardPaths>

#include "drawing/theory_curve.hpp"
#include "platform/button.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window/spoken_views.hpp"
#include "window/unit1.hpp"
#include "window/window_picture.hpp"

TViewMenu::TViewMenu(TForm1* form) : QObject(form), form_(form) {
  PlayTimer.SetInterval(kFrameMs);
  PlayTimer.OnTimer = [this](TObject*) { Step(); };
  for (TPaintBox* box : {form->PaintBox1, form->PaintBox2}) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& pos) { Popup(box->mapToGlobal(pos)); });
  }
  // From the keyboard the menu opens over the chart, whichever control has
  // the focus. The value fields keep the Menu key for their own edit menu.
  for (QWidget* w : std::initializer_list<QWidget*>{form->ScrollBar1, form->ScrollBar2, form->RadioButton1,
                                                    form->RadioButton2, form->RadioButton3, form->Button1, form}) {
    w->installEventFilter(this);
  }
  auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), form);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this,
          [this] { Popup(form_->PaintBox1->mapToGlobal(QPoint(24, 24))); });
}

QMenu* TViewMenu::Menu() {
  if (menu_) return menu_;
  menu_ = new QMenu(form_);
  copy_ = menu_->addAction(QStringLiteral("Bild kopieren"), this, [this] { CopyPicture(); });
  save_ = menu_->addAction(QStringLiteral("Bild speichern \u2026"), this, [this] { SavePicture(); });
  menu_->addSeparator();
  theory_ = menu_->addAction(QStringLiteral("Theoriekurve"));
  theory_->setCheckable(true);
  connect(theory_, &QAction::triggered, this, [this](bool on) { SetTheoryCurve(on); });
  menu_->addSeparator();
  play_ = menu_->addAction(QString());
  connect(play_, &QAction::triggered, this, [this] { Playing() ? Stop() : Play(); });
  UpdateTexts();
  return menu_;
}

void TViewMenu::UpdateTexts() {
  if (!menu_) return;
  theory_->setChecked(State.TheoryCurve);
  play_->setText(Playing() ? QStringLiteral("Anhalten") : QStringLiteral("Abspielen"));
}

void TViewMenu::Popup(const QPoint& pos) {
  Menu();
  UpdateTexts();
  menu_->popup(pos);
}

void TViewMenu::CopyPicture() { QGuiApplication::clipboard()->setImage(WindowPicture()); }

namespace {
// Where the save dialog starts: the picture folder, else the home folder,
// else the current one; only a folder one may write into. Without HOME, Qt
// takes / as the home folder, which is no place for a picture.
QString StartFolder() {
  auto writable = [](const QString& dir) {
    const QFileInfo info(dir);
    return !dir.isEmpty() && info.isDir() && info.isWritable();
  };
  if (!qEnvironmentVariableIsEmpty("HOME")) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (writable(pictures)) return pictures;
    if (writable(QDir::homePath())) return QDir::homePath();
  }
  return QDir::currentPath();
}
}  // namespace

void TViewMenu::SavePicture() {
  const QImage picture = WindowPicture();
  QFileDialog dialog(form_, QStringLiteral("Bild speichern"), StartFolder(), QStringLiteral("PNG-Bilder (*.png)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(QStringLiteral("interferenz.png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString file = dialog.selectedFiles().constFirst();
  QString reason;
  if (!WritePng(picture, file, &reason)) {
    QMessageBox::warning(form_, QStringLiteral("Bild speichern"),
                         QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(file), reason));
  }
}

void TViewMenu::SetTheoryCurve(bool on) {
  State.TheoryCurve = on;
  UpdateTheoryCurve();
  UpdateTexts();
  TheoryCurveSwitched(on);
}

bool TViewMenu::Playing() const { return PlayTimer.Enabled(); }

void TViewMenu::Play() {
  TScrollBar* bar = form_->ScrollBar1;
  if (bar->Position() >= bar->Max()) bar->SetPosition(0);
  // Any key, or a click on a control, ends it.
  qApp->installEventFilter(this);
  PlayTimer.SetEnabled(true);
  UpdateTexts();
}

void TViewMenu::Stop() {
  PlayTimer.SetEnabled(false);
  qApp->removeEventFilter(this);
  UpdateTexts();
  PlayingStopped(form_->ScrollBar1->Position() >= form_->ScrollBar1->Max());
}

void TViewMenu::Step() {
  TScrollBar* bar = form_->ScrollBar1;
  if (bar->Position() < bar->Max()) bar->SetPosition(bar->Position() + 1);
  if (bar->Position() >= bar->Max()) Stop();
}

bool TViewMenu::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const bool inWindow = widget && widget->window() == form_;
  switch (event->type()) {
    case QEvent::ContextMenu:
      if (inWindow && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
          widget != form_->SpinEdit1 && widget != form_->SpinEdit2) {
        Popup(form_->PaintBox1->mapToGlobal(QPoint(24, 24)));
        return true;
      }
      break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      if (inWindow && Playing()) Stop();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      // The views, the labels and the bare window are no controls: a right
      // click on a view opens the menu, with "Anhalten". The wheel over a
      // control moves it, as a click does.
      if (inWindow && Playing()) {
        for (QWidget* w = widget; w && w != form_; w = w->parentWidget()) {
          if (dynamic_cast<TWinControl*>(w)) {
            Stop();
            break;
          }
        }
      }
      break;
    default:
      break;
  }
  return false;
}
