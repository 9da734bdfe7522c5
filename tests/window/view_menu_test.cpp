// SPDX-License-Identifier: GPL-3.0-or-later
// The views' context menu: its entries, the picture it copies, and playing
// the path difference through by itself.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/label.hpp"
#include "platform/picture_file.hpp"
#include "platform/qt/images.hpp"
#include "platform/qt/popup_menu.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/stepped_clock.hpp"
#include "platform/vector_picture.hpp"
#include "window/value_table.hpp"
#include "window/view_menu.hpp"
#include "window/window_picture.hpp"
#include "../support/wait_for.hpp"
#include "window_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

QStringList Entries() {
  QStringList texts;
  for (QAction* a : QtMenu(Form1->ViewMenu->Menu())->actions()) texts << (a->isSeparator() ? QString("--") : a->text());
  return texts;
}

QAction* Entry(const QString& text) {
  for (QAction* a : QtMenu(Form1->ViewMenu->Menu())->actions()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

// Opens the menu as a right click on the chart does; the entry texts are
// set for the moment it opens.
QMenu* OpenedByRightClick() {
  QWidget* box = QtWidget(*Form1->PaintBox1);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), box->mapToGlobal(QPoint(100, 100)));
  QApplication::sendEvent(box, &event);
  return QtMenu(Form1->ViewMenu->Menu());
}

// Play on a clock that moves only when the test says so; the window's
// events run between two frames, as they do between two ticks of the real
// timer.
class SteppedPlay {
 public:
  SteppedPlay() { Form1->ViewMenu->PlayTimer.SetTimeSource(clock_); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_.Advance(TViewMenu::kFrameMs);
      QCoreApplication::processEvents();
    }
  }
  // Frame after frame until the play ends (at most limit frames): how many.
  int FramesToTheEnd(int limit = 10000) {
    int n = 0;
    while (Form1->ViewMenu->Playing() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

 private:
  TSteppedClock clock_;
};

TEST(ViewMenu, HasItsEntriesInOrder) {
  FormUnderTest form;
  EXPECT_EQ(Entries(), (QStringList{"Bild kopieren", "Bild speichern \u2026", "--", "Theoriekurve", "--", "Abspielen", "--",
                                    "Bild als SVG speichern \u2026", "Messwerte kopieren", "Messwerte speichern \u2026"}));
  EXPECT_TRUE(Entry("Theoriekurve")->isCheckable());
  EXPECT_FALSE(Entry("Theoriekurve")->isChecked());
}

TEST(ViewMenu, OpensOnARightClickOnEitherView) {
  FormUnderTest form;
  for (TPaintBox* box : {Form1->PaintBox1, Form1->PaintBox2}) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 60), QtWidget(*box)->mapToGlobal(QPoint(50, 60)));
    QApplication::sendEvent(QtWidget(*box), &event);
    QMenu* menu = QtMenu(Form1->ViewMenu->Menu());
    ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); })) << "the menu did not open";
    EXPECT_EQ(menu->pos(), QtWidget(*box)->mapToGlobal(QPoint(50, 60)));
    menu->close();
  }
}

// From the keyboard: the Menu key on the focused slider, and Shift+F10.
TEST(ViewMenu, OpensFromTheKeyboard) {
  FormUnderTest form;
  ASSERT_EQ(QApplication::focusWidget(), QtWidget(*Form1->ScrollBar1));
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), QtWidget(*Form1->ScrollBar1)->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(QtWidget(*Form1->ScrollBar1), &menuKey);
  QMenu* menu = QtMenu(Form1->ViewMenu->Menu());
  ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); })) << "the menu did not open";
  menu->close();
  ASSERT_TRUE(WaitFor([&] { return !menu->isVisible(); })) << "the menu did not close";
  QtWidget(*Form1)->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return QtWidget(*Form1)->isActiveWindow(); })) << "the window did not become active";
  PressKey(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); })) << "the menu did not open";
  menu->close();
}

// Every way of opening it chooses the first item: Enter runs it, Down goes
// on to the second (the line between them passed over).
TEST(ViewMenu, OpensOnItsFirstItemEveryWay) {
  FormUnderTest form;
  const std::vector<std::pair<const char*, std::function<void()>>> openings = {
      {"right click", [] { OpenedByRightClick(); }},
      {"Menu key",
       [] {
         QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), QtWidget(*Form1->ScrollBar1)->mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(QtWidget(*Form1->ScrollBar1), &key);
       }},
      {"Shift+F10", [] { PressKey(Qt::Key_F10, Qt::ShiftModifier); }},
  };
  QMenu* menu = QtMenu(Form1->ViewMenu->Menu());
  for (const auto& [how, open] : openings) {
    SCOPED_TRACE(how);
    QtWidget(*Form1)->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QtWidget(*Form1)->isActiveWindow(); })) << "the window did not become active";
    QGuiApplication::clipboard()->clear();
    open();
    ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); })) << "the menu did not open";
    ASSERT_EQ(menu->activeAction(), Entry("Bild kopieren"));
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction(), Entry("Bild speichern \u2026"));
    QTest::keyClick(menu, Qt::Key_Up);
    ASSERT_EQ(menu->activeAction(), Entry("Bild kopieren"));
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return !menu->isVisible(); })) << "Enter did not close the menu";
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), ImageOf(*WindowPicture()));
  }
}

TEST(ViewMenu, CopiesTheWindowsClientArea) {
  FormUnderTest form;
  Form1->ScrollBar1->SetPosition(200);
  Entry("Bild kopieren")->trigger();
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), QtWidget(*Form1)->size());
  const QImage window = ImageOf(*WindowPicture());
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), window);
  // The views in it are exactly what they show.
  for (TPaintBox* box : {Form1->PaintBox1, Form1->PaintBox2}) {
    EXPECT_EQ(window.copy(QtWidget(*box)->geometry()), ComposedOf(*box).convertToFormat(QImage::Format_RGB32));
  }
}

// "Messwerte kopieren": the values as text, tabs between the fields, one
// line per path difference from 0 to the slider's end; the heights are the
// columns the chart has drawn up to the slider.
TEST(ViewMenu, CopiesTheValuesAsTabSeparatedText) {
  FormUnderTest form;
  Form1->RadioButton3->SetChecked(true);
  Form1->ScrollBar1->SetPosition(Form1->ScrollBar1->Max());
  const QImage chart = ComposedOf(*Form1->PaintBox1).convertToFormat(QImage::Format_RGB32);
  Entry("Messwerte kopieren")->trigger();
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2 + Form1->ScrollBar1->Max() + 1);
  EXPECT_EQ(lines[0], "Wegdifferenz [px]\tWegdifferenz [Wellenlängen]\tAmplitudenquadrat [Anteil am Hauptmaximum]\tSäulenhöhe [px]");
  EXPECT_TRUE(lines[1].startsWith("# Vielfachspalt, 4 Spalte, offener Anteil 25 %, Wellenlänge 120 px")) << lines[1].toStdString();
  int tall = 0;
  for (int d = 1; d <= Form1->ScrollBar1->Max(); ++d) {
    const QStringList f = lines[2 + d].split('\t');
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0].toInt(), d);
    // German spreadsheets read a decimal comma in pasted text, never a point.
    EXPECT_TRUE(QRegularExpression("^\\d+,\\d{3}$").match(f[1]).hasMatch()) << f[1].toStdString();
    EXPECT_TRUE(QRegularExpression("^[01],\\d{6}$").match(f[2]).hasMatch()) << f[2].toStdString();
    const int height = f[3].toInt();
    int drawn = 0;
    while ((chart.pixel(16 + d, State.ChartBaseline - 1 - drawn) & 0xFFFFFF) == 0) ++drawn;
    if (height >= 4) {
      EXPECT_EQ(drawn, height) << "d = " << d;
      ++tall;
    }
  }
  EXPECT_GT(tall, 50);
  // A value typed into a field counts once it applies, and so in the table.
  Form1->SpinEdit2->SetValue(40);
  Entry("Messwerte kopieren")->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\n# Vielfachspalt, 4 Spalte, offener Anteil 25 %,"));
  Form1->SpinEdit2Exit(Form1->SpinEdit2);
  Entry("Messwerte kopieren")->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\n# Vielfachspalt, 4 Spalte, offener Anteil 40 %,"));
}

TEST(WindowPicture, WritesAWholePngOrNothing) {
  FormUnderTest form;
  QTemporaryDir dir;
  std::string reason;
  const std::unique_ptr<TBitmap> picture = WindowPicture();
  const QString good = dir.filePath("bild.png");
  ASSERT_TRUE(WritePng(*picture, good.toStdString(), &reason)) << reason;
  EXPECT_EQ(QImage(good).convertToFormat(QImage::Format_RGB32), ImageOf(*picture));
  ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.png"));
  EXPECT_FALSE(WritePng(*picture, dir.filePath("ordner.png").toStdString(), &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(WritePng(*picture, dir.filePath("fehlt/bild.png").toStdString(), &reason));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"bild.png", "ordner.png"}));
}

// "Bild speichern …", "Bild als SVG speichern …" and "Messwerte speichern …"
// through their dialog: the dialog is answered with a file name, as a user
// types it; a file that cannot be written is reported in a message box and
// leaves nothing behind.
enum class Saved { Png, Svg, Table };
struct SaveCase {
  const char* name;
  const char* file;  // in a fresh directory
  bool written;
  bool fullDisk = false;  // the directory is a full file system
  Saved what = Saved::Png;
};
const char* EntryOf(Saved what) {
  return what == Saved::Png ? "Bild speichern \u2026" : what == Saved::Svg ? "Bild als SVG speichern \u2026" : "Messwerte speichern \u2026";
}
QByteArray Contents(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// A 16 KiB tmpfs over dir, seen by this thread only: it gets a mount
// namespace of its own (as root), so the machine's file systems stay as they
// are. The picture of the window does not fit.
class FullDisk {
 public:
  explicit FullDisk(const QString& dir) : dir_(QFile::encodeName(dir)) {
    if (unshare(CLONE_NEWNS) != 0) {
      whyNot_ = std::string("no mount namespace of its own (needs root): ") + std::strerror(errno);
    } else if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
               mount("tmpfs", dir_.constData(), "tmpfs", 0, "size=16k") != 0) {
      whyNot_ = std::string("no tmpfs: ") + std::strerror(errno);
    }
  }
  ~FullDisk() {
    if (whyNot_.empty()) umount2(dir_.constData(), MNT_DETACH);
  }
  const std::string& WhyNot() const { return whyNot_; }

 private:
  QByteArray dir_;
  std::string whyNot_;
};

class SavePicture : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SavePicture, AsksForAFileAndWritesThePicture) {
  FormUnderTest form;
  Form1->ScrollBar1->SetPosition(150);
  const Saved what = GetParam().what;
  const QImage expected = ImageOf(*WindowPicture());
  const QByteArray expectedBytes = QByteArray::fromStdString(
      what == Saved::Svg ? SvgText(WindowVectorPicture()) : what == Saved::Table ? ValueTable(TTableForm::File) : std::string());
  QTemporaryDir dir;
  std::optional<FullDisk> full;
  if (GetParam().fullDisk) {
    full.emplace(dir.path());
    if (!full->WhyNot().empty()) GTEST_SKIP() << full->WhyNot();
  }
  const QString file = dir.filePath(GetParam().file);
  QString dialogTitle;
  QString message;
  // The dialog starts in the home directory (there is no picture folder in
  // it): the scratch one here, so the name alone is typed, as a user would.
  // Qt's dialog keeps its last folder in the user's settings: scratch ones.
  const QByteArray realHome = qgetenv("HOME");
  qputenv("HOME", dir.path().toLocal8Bit());
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  // Whatever modal window comes up is answered as a user would: the file
  // dialog by typing the path over the name it offers and Enter, the message
  // box by closing it.
  QTimer answer;
  answer.setInterval(20);
  int ticks = 0;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (++ticks > 500) {  // never hang: give up after 10 s
        ADD_FAILURE() << "the file dialog took no input";
        static_cast<QDialog*>(dialog)->reject();
        return;
      }
      // The name field has the focus once the dialog is up.
      auto* field = qobject_cast<QLineEdit*>(dialog->focusWidget());
      if (!dialog->isVisible() || !field || !dialogTitle.isEmpty()) return;
      dialogTitle = dialog->windowTitle();
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(field, QString::fromUtf8(GetParam().file));
      QTest::keyClick(field, Qt::Key_Return);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      message = box->text();
      box->done(QMessageBox::Ok);
    }
  });
  answer.start();
  Entry(EntryOf(what))->trigger();
  answer.stop();
  qputenv("HOME", realHome);
  EXPECT_EQ(dialogTitle, QString(EntryOf(what)).chopped(2));
  if (GetParam().written) {
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    if (what == Saved::Png) {
      EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), expected);
    } else {
      EXPECT_EQ(Contents(file), expectedBytes);
    }
  } else {
    EXPECT_TRUE(message.startsWith(what == Saved::Table ? "Die Messwerte konnten nicht gespeichert werden"
                                                        : "Das Bild konnte nicht gespeichert werden"))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();
  }
  if (GetParam().fullDisk) {
    EXPECT_TRUE(message.contains("Auf dem Datenträger ist kein Platz mehr frei.")) << message.toStdString();
  }
  const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  EXPECT_EQ(left, GetParam().written ? QStringList{GetParam().file} : QStringList{}) << "nothing half-written";
  EXPECT_EQ(State.PathDiff, 150) << "the views are left as they were";
}

INSTANTIATE_TEST_SUITE_P(Window, SavePicture,
                         ::testing::Values(SaveCase{"written", "bild.png", true},
                                           SaveCase{"missing_directory", "fehlt/bild.png", false},
                                           SaveCase{"full_disk", "bild.png", false, true},
                                           SaveCase{"svg_written", "bild.svg", true, false, Saved::Svg},
                                           SaveCase{"svg_missing_directory", "fehlt/bild.svg", false, false, Saved::Svg},
                                           SaveCase{"table_written", "werte.csv", true, false, Saved::Table},
                                           SaveCase{"table_missing_directory", "fehlt/werte.csv", false, false, Saved::Table}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the save dialog starts: the picture folder, else the home folder,
// else the current one, and only where one may write; never / for a HOME
// that is not set.
struct StartFolderCase {
  const char* name;
  bool home;           // HOME set to the scratch folder
  bool pictures;       // it has a Pictures folder
  bool writable;       // into which one may write
  const char* expect;  // "Pictures", "home" or "current"
};
void PrintTo(const StartFolderCase& c, std::ostream* os) { *os << c.name; }

class SaveDialog : public ::testing::TestWithParam<StartFolderCase> {};

TEST_P(SaveDialog, StartsInAWritableFolder) {
  const StartFolderCase& c = GetParam();
  if (!c.writable && geteuid() == 0) GTEST_SKIP() << "root may write into every folder";
  FormUnderTest form;
  QTemporaryDir scratch;
  const QString home = scratch.filePath("home");
  const QString current = scratch.filePath("work");
  ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(current));
  if (c.pictures) {
    ASSERT_TRUE(QDir().mkpath(home + "/Pictures"));
    if (!c.writable) {
      ASSERT_TRUE(QFile::setPermissions(home + "/Pictures", QFile::ReadOwner | QFile::ExeOwner));
    }
  }
  const QByteArray realHome = qgetenv("HOME");
  const QByteArray realConfig = qgetenv("XDG_CONFIG_HOME");
  const QString realCurrent = QDir::currentPath();
  // No user-dirs.dirs: the picture folder is ~/Pictures.
  qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toLocal8Bit());
  if (c.home) {
    qputenv("HOME", home.toLocal8Bit());
  } else {
    qunsetenv("HOME");
  }
  QDir::setCurrent(current);
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QString started;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      started = dialog->directory().absolutePath();
      dialog->reject();
    }
  });
  answer.start();
  Entry("Bild speichern \u2026")->trigger();
  answer.stop();
  QDir::setCurrent(realCurrent);
  qputenv("HOME", realHome);
  if (realConfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", realConfig);
  }
  QFile::setPermissions(home + "/Pictures", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString expected = QString(c.expect) == "Pictures" ? home + "/Pictures" : QString(c.expect) == "home" ? home : current;
  EXPECT_EQ(started.toStdString(), QFileInfo(expected).canonicalFilePath().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Window, SaveDialog,
                         ::testing::Values(StartFolderCase{"in_pictures", true, true, true, "Pictures"},
                                           StartFolderCase{"at_home_without_pictures", true, false, true, "home"},
                                           StartFolderCase{"at_home_past_a_read_only_pictures", true, true, false, "home"},
                                           StartFolderCase{"here_without_a_home", false, false, true, "current"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Playing

TEST(Play, StepsThroughTheSlidersChangeEventAndEndsAsEndDoes) {
  QImage chart;
  QImage phasors;
  {
    FormUnderTest form;
    SteppedPlay play;
    std::vector<int> positions;
    EventProbe probe(Form1->ScrollBar1->OnChange, {}, [&] { positions.push_back(State.PathDiff); });
    OpenedByRightClick();
    Entry("Abspielen")->trigger();
    QtMenu(Form1->ViewMenu->Menu())->close();
    EXPECT_TRUE(Form1->ViewMenu->Playing());
    OpenedByRightClick();
    EXPECT_EQ(Entry("Abspielen"), nullptr);
    ASSERT_NE(Entry("Anhalten"), nullptr) << "the entry stops it while it plays";
    QtMenu(Form1->ViewMenu->Menu())->close();
    const int frames = play.FramesToTheEnd();
    EXPECT_FALSE(Form1->ViewMenu->Playing());

    const int max = Form1->ScrollBar1->Max();
    EXPECT_EQ(frames, max) << "one step per frame, and the end with the last one";
    ASSERT_EQ(static_cast<int>(positions.size()), max);
    for (int i = 0; i < max; ++i) ASSERT_EQ(positions[i], i + 1) << "one step per change event";
    EXPECT_EQ(Form1->Label5->Caption(), std::to_string(max));
    ExpectConsistentViews("after playing");
    chart = Snapshot(*Form1->PaintBox1);
    phasors = Snapshot(*Form1->PaintBox2);
    OpenedByRightClick();
    EXPECT_NE(Entry("Abspielen"), nullptr) << "ready to play again";
    QtMenu(Form1->ViewMenu->Menu())->close();
  }
  // A window that only ever saw End.
  FormUnderTest form;
  PressKey(Qt::Key_End);
  ASSERT_EQ(State.PathDiff, Form1->ScrollBar1->Max());
  EXPECT_EQ(Snapshot(*Form1->PaintBox1), chart);
  EXPECT_EQ(Snapshot(*Form1->PaintBox2), phasors);
}

TEST(Play, AtTheEndStartsAgainFromZero) {
  FormUnderTest form;
  SteppedPlay play;
  PressKey(Qt::Key_End);
  Form1->ViewMenu->Play();
  EXPECT_EQ(State.PathDiff, 0);
  EXPECT_TRUE(Form1->ViewMenu->Playing());
  play.Frames(3);
  EXPECT_EQ(State.PathDiff, 3);
  Form1->ViewMenu->Stop();
}

TEST(Play, TheMenuEntryStopsIt) {
  FormUnderTest form;
  SteppedPlay play;
  Form1->ViewMenu->Play();
  play.Frames(5);
  EXPECT_EQ(State.PathDiff, 5);
  OpenedByRightClick();
  Entry("Anhalten")->trigger();
  QtMenu(Form1->ViewMenu->Menu())->close();
  EXPECT_FALSE(Form1->ViewMenu->Playing());
  const int stoppedAt = State.PathDiff;
  play.Frames(10);
  EXPECT_EQ(State.PathDiff, stoppedAt);
  ExpectConsistentViews("stopped");
}

// The program's own timer, as it runs: the steps come by themselves, and
// once stopped no more come.
TEST(Play, RunsOnTheEventLoopsTimer) {
  FormUnderTest form;
  EXPECT_EQ(Form1->ViewMenu->PlayTimer.Interval(), TViewMenu::kFrameMs);
  Form1->ViewMenu->Play();
  ASSERT_TRUE(WaitFor([&] { return State.PathDiff >= 5; })) << "played only to " << State.PathDiff;
  Form1->ViewMenu->Stop();
  const int stoppedAt = State.PathDiff;
  QTest::qWait(10 * TViewMenu::kFrameMs);
  EXPECT_EQ(State.PathDiff, stoppedAt);
  ExpectConsistentViews("stopped");
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int moves;  // what the key itself does to the slider, once it has stopped the play
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class PlayKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PlayKeys, AnyKeyStopsIt) {
  FormUnderTest form;
  SteppedPlay play;
  Form1->ViewMenu->Play();
  play.Frames(10);
  const int before = State.PathDiff;
  EXPECT_EQ(before, 10);
  PressKey(GetParam().key, GetParam().modifiers);
  EXPECT_FALSE(Form1->ViewMenu->Playing());
  const int after = State.PathDiff;
  EXPECT_EQ(after, before + GetParam().moves);
  play.Frames(10);
  EXPECT_EQ(State.PathDiff, after) << "still playing";
  ExpectConsistentViews("after the key");
}

INSTANTIATE_TEST_SUITE_P(Window, PlayKeys,
                         ::testing::Values(KeyCase{"right", Qt::Key_Right, Qt::NoModifier, 1},
                                           KeyCase{"left", Qt::Key_Left, Qt::NoModifier, -1},
                                           KeyCase{"shift", Qt::Key_Shift, Qt::ShiftModifier, 0},
                                           KeyCase{"letter", Qt::Key_Q, Qt::NoModifier, 0},
                                           KeyCase{"space", Qt::Key_Space, Qt::NoModifier, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Play, AClickOnAControlStopsIt) {
  FormUnderTest form;
  SteppedPlay play;
  Form1->ViewMenu->Play();
  play.Frames(5);
  EXPECT_EQ(State.PathDiff, 5);
  ClickMode(2);
  EXPECT_FALSE(Form1->ViewMenu->Playing());
  EXPECT_TRUE(Form1->RadioButton2->Checked());
  play.Frames(10);
  EXPECT_EQ(State.PathDiff, 0);
  ExpectConsistentViews("single slit chosen");

  Form1->ViewMenu->Play();
  play.Frames(5);
  EXPECT_EQ(State.PathDiff, 5);
  ClickInto(Form1->SpinEdit1);
  EXPECT_FALSE(Form1->ViewMenu->Playing());

  // The wheel over the slider moves it as a click does.
  PressKey(Qt::Key_Return);  // back to the slider
  const int from = State.PathDiff;
  Form1->ViewMenu->Play();
  play.Frames(5);
  EXPECT_EQ(State.PathDiff, from + 5);
  const QPoint at(100, 8);
  QWheelEvent wheel(at, QtWidget(*Form1->ScrollBar1)->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(QtWidget(*Form1->ScrollBar1), &wheel);
  EXPECT_FALSE(Form1->ViewMenu->Playing());
}

// A click on a view is no click on a control: it plays on.
TEST(Play, AClickOnAViewOrALabelLetsItPlayOn) {
  FormUnderTest form;
  SteppedPlay play;
  Form1->ViewMenu->Play();
  QTest::mouseClick(QtWidget(*Form1->PaintBox2), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  QTest::mouseClick(QtWidget(*Form1->Label1), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_TRUE(Form1->ViewMenu->Playing());
  play.Frames(5);
  EXPECT_EQ(State.PathDiff, 5);
  Form1->ViewMenu->Stop();
}

TEST(Play, OffUntilAsked) {
  FormUnderTest form;
  EXPECT_FALSE(Form1->ViewMenu->Playing());
  QTest::qWait(10 * TViewMenu::kFrameMs);
  EXPECT_EQ(State.PathDiff, 0);
}
}  // namespace
