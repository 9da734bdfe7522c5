// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <iterator>

#include "platform/texts.hpp"

namespace {
// Turns the program's arguments into a CommandLine: either filled start options, or an exit code
// with the text to print. ParseCommandLine builds one option list, its own options plus Qt's
// hidden ones, and uses it for parsing, for spotting missing values and for the help. Its checks
// run in a fixed order and the first that fails returns through Bad, so later steps can rely on
// what earlier ones established. Messages pass through CommandLineTexts, which settles the
// language by its own scan of the arguments before the parser exists.
QString Usage(const CommandLineTexts& say, const QString& what) {
  return say(TR_NOOP("CommandLine", "interferenz: %1; --help zeigt die gültigen Optionen\n")).arg(what);
}

// What the error line says a valued option takes.
QString Allowed(const CommandLineTexts& say, const QString& name, const QString& valueName) {
  // Numeric options take their wording from the table that also holds their limits; the names
  // compared below must match those registered in ParseCommandLine.
  for (const StartNumber& n : kStartNumbers) {
    if (name == QLatin1String(n.name)) return say(n.allowed);
  }
  if (name == "mode") return say(TR_NOOP("CommandLine", "grating, single oder multi"));
  if (name == "lang") return say(TR_NOOP("CommandLine", "de oder en"));
  if (name == "screen") return say(TR_NOOP("CommandLine", "BREITExHÖHE, etwa 1024x768"));
  if (name == "export") return say(TR_NOOP("CommandLine", "ein Dateiname, etwa bild.png"));
  if (name == "table") return say(TR_NOOP("CommandLine", "ein Dateiname, etwa werte.csv"));
  if (name == "platform") return say(TR_NOOP("CommandLine", "ein Fenstersystem von Qt, etwa xcb oder wayland"));
  if (name == "display") return say(TR_NOOP("CommandLine", "ein X-Bildschirm, etwa :0"));
  // An option without a wording of its own shows its placeholder: "-style" as the last word is
  // answered with "value".
  return valueName;
}

// Options, platform and display stay empty, so a failed parse never hands over half-filled
// settings.
CommandLine Bad(const CommandLineTexts& say, const QString& what) { return {{}, {}, {}, 2, Usage(say, what)}; }

// Qt's own documented options. Those for the window system, the session
// and the look are passed on to Qt, which honours them; those for the first
// window's size, place, title and icon, which the program sets itself, and
// the QML debugger, for which it has nothing, are refused.
struct QtOption {
  // Without dashes, the form in which the parser registers and looks up names.
  const char* name;
  // Decides whether the parser takes a value for the option, the following word or the part after
  // "=".
  bool valued;
  const char* refused;  // why, for the error line; nullptr: passed on to Qt
};
// Only marked for translation here; it is translated when an error line passes refused through
// say.
constexpr char kOwnWindow[] = TR_NOOP("CommandLine", "Größe, Lage, Titel und Symbol des Fensters legt das Programm selbst fest");
// Each row is registered with the parser, which would otherwise report these options as unknown.
const QtOption kQtOptions[] = {
    {"platform", true, nullptr},         {"platformpluginpath", true, nullptr},
    {"platformtheme", true, nullptr},    {"plugin", true, nullptr},
    {"display", true, nullptr},          {"session", true, nullptr},
    {"style", true, nullptr},            {"stylesheet", true, nullptr},
    {"reverse", false, nullptr},         {"widgetcount", false, nullptr},
    {"qwindowgeometry", true, kOwnWindow}, {"geometry", true, kOwnWindow},
    {"qwindowtitle", true, kOwnWindow},  {"qwindowicon", true, kOwnWindow},
    {"qmljsdebugger", true, TR_NOOP("CommandLine", "das Programm hat keine QML-Oberfläche")},
};

// An option as it was written on the command line ("-colour", "--colour=red"
// as "--colour"), for the error line.
QString Written(const QStringList& arguments, const QString& name) {
  // The program's own name is skipped, since it is no option.
  for (const QString& a : arguments.mid(1)) {
    for (const char* dashes : {"--", "-"}) {
      const QString option = QLatin1String(dashes) + name;
      // Only the whole word or the part before "=" counts, so looking for "mode" does not stop at
      // "--model".
      if (a == option || a.startsWith(option + u'=')) return option;
    }
  }
  // Reached when no argument matches literally; the usual dashes for the name's length are put in
  // front.
  return (name.size() == 1 ? "-" : "--") + name;
}

// Whether word is one of options as written on a command line ("-h",
// "--theory", "--mode=single"); a lone "-" is a file name (standard output).
bool IsOptionWord(const QString& word, const QList<QCommandLineOption>& options) {
  for (const QLatin1String dashes : {QLatin1String("--"), QLatin1String("-")}) {
    if (!word.startsWith(dashes)) continue;
    // "--mode=single" loses its dashes and everything from "=" on, which leaves "mode".
    const QString name = word.mid(dashes.size()).section(u'=', 0, 0);
    for (const QCommandLineOption& o : options) {
      // A lone "-" or "--" leaves an empty name, which counts as no option.
      if (!name.isEmpty() && o.names().contains(name)) return true;
    }
    // A word starting with "--" also starts with "-"; stopping here keeps it from being tried
    // again with a dash left in its name.
    return false;
  }
  return false;
}

// The formats --export writes, by the file name's suffix (any case); a name
// without one is written as PNG.
struct ExportSuffix {
  const char* suffix;
  const char* name;  // for the error line
  ExportFormat format;
};
// The first row is also the default for a name without a suffix, so PNG has to stay first.
const ExportSuffix kExportFormats[] = {
    {"png", "PNG", ExportFormat::Png},
    {"svg", "SVG", ExportFormat::Svg},
    {"pdf", "PDF", ExportFormat::Pdf},
};

// The format a file's suffix names (none: a PNG), or none the program writes.
const ExportSuffix* ExportFormatOf(const QString& file) {
  // Only the part after the last dot counts: "bild.neu.SVG" gives "SVG", which matches the svg
  // row.
  const QString suffix = QFileInfo(file).suffix();
  if (suffix.isEmpty()) return &kExportFormats[0];
  for (const ExportSuffix& f : kExportFormats) {
    if (suffix.compare(QLatin1String(f.suffix), Qt::CaseInsensitive) == 0) return &f;
  }
  return nullptr;
}

// Gives "PNG (.png), SVG (.svg), PDF (.pdf)", built from the table so that the error line follows
// any new row.
QString ExportFormatList() {
  QStringList formats;
  for (const ExportSuffix& f : kExportFormats) formats << QStringLiteral("%1 (.%2)").arg(f.name, f.suffix);
  return formats.join(QStringLiteral(", "));
}

// Gives "-h, --help" for a switch with two names and "--slits <N>" for a valued option.
QString OptionText(const QCommandLineOption& o) {
  QStringList names;
  for (const QString& n : o.names()) names << (n.size() == 1 ? "-" : "--") + n;
  QString text = names.join(QStringLiteral(", "));
  if (!o.valueName().isEmpty()) text += " <" + o.valueName() + ">";
  return text;
}

QString HelpText(const CommandLineTexts& say, const QList<QCommandLineOption>& options) {
  QString text = say(TR_NOOP("CommandLine",
                             "Aufruf: interferenz [Optionen]\n\n"
                             "Interferenz des Lichts hinter idealem Gitter, Einzelspalt und Vielfachspalt, mit der\n"
                             "Zeigerkonstruktion. Ohne Optionen startet das Programm mit den gewohnten Einstellungen;\n"
                             "die Optionen stellen einen Unterrichtsschritt vorher ein.\n\nOptionen:\n"));
  // The widest entry sets the column. With "--mode <grating|single|multi>" as the widest, 29
  // characters, the descriptions start after 2 + 29 + 2 = 33 characters.
  int width = 0;
  for (const QCommandLineOption& o : options) width = std::max(width, static_cast<int>(OptionText(o).size()));
  for (const QCommandLineOption& o : options) {
    if (o.flags() & QCommandLineOption::HiddenFromHelp) continue;
    text += "  " + OptionText(o).leftJustified(width + 2) + o.description() + "\n";
  }
  text += say(TR_NOOP("CommandLine",
                       "\nQts eigene Optionen gibt das Programm an Qt weiter: -platform, -display, -platformtheme,\n"
                       "-platformpluginpath, -plugin, -session, -style, -stylesheet, -reverse und -widgetcount.\n"));
  text += say(TR_NOOP("CommandLine",
                       "\nBeispiel: interferenz --mode multi --slits 4 --open 25 --theory\n"
                       "          interferenz --mode single --export einzelspalt.png --path-difference 400\n"
                       "          interferenz --mode multi --slits 3 --export arbeitsblatt.svg --table werte.csv\n"));
  return text;
}
}  // namespace

CommandLineTexts::CommandLineTexts(const QStringList& arguments) {
  // The language is known before anything else is read: every message,
  // even one about the first argument, is in it.
  QString lang;
  // The scan goes on to the end, so the last --lang wins, as it does in the parser's value().
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if ((a == u"--lang" || a == u"-lang") && i + 1 < arguments.size()) lang = arguments[i + 1];
    if (a.startsWith(u"--lang=")) lang = a.mid(7);
  }
  // An unknown language is not reported here: the texts stay German, and ParseCommandLine rejects
  // the value later.
  if (lang != u"en") return;
  english_ = std::make_unique<QTranslator>();
  // Without a loaded translation the translator is dropped, and the null pointer makes operator()
  // return the German text.
  if (!english_->load(QStringLiteral("interferenz_en"), QStringLiteral(":/i18n"))) english_.reset();
}

// Defined here because the header only declares QTranslator, and deleting it through unique_ptr
// needs the complete type.
CommandLineTexts::~CommandLineTexts() = default;

// The German text is its own lookup key, so a text missing from the translation comes back empty
// and the key itself is returned.
QString CommandLineTexts::operator()(const char* german) const {
  const QString english = english_ ? english_->translate("CommandLine", german) : QString();
  return english.isEmpty() ? QString::fromUtf8(german) : english;
}

// Help and version are answered after the syntax and the refused Qt options are checked, but
// before stray arguments and values. So "--help --slits 0" prints the help with exit code 0, while
// "--help --unknown" ends with 2.
CommandLine ParseCommandLine(const QStringList& arguments) {
  const CommandLineTexts say(arguments);
  QCommandLineParser parser;
  // "-platform xcb" and the like are Qt's own, left for the application object.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Help and version are ordinary options, so they are answered below through the returned
  // CommandLine and the caller does the printing and ending.
  const QCommandLineOption help({"h", "help"}, say(TR_NOOP("CommandLine", "Zeigt diese Hilfe und beendet das Programm.")));
  const QCommandLineOption version({"v", "version"}, say(TR_NOOP("CommandLine", "Zeigt die Version und beendet das Programm.")));
  const QCommandLineOption mode("mode",
                                say(TR_NOOP("CommandLine", "Anordnung: ideales Gitter (grating), Einzelspalt (single) oder Vielfachspalt (multi).")),
                                "grating|single|multi");
  const QCommandLineOption slits("slits", say(TR_NOOP("CommandLine", "Anzahl der Spalte, 1 bis 100.")), "N");
  const QCommandLineOption open("open", say(TR_NOOP("CommandLine", "Offener Anteil der Gitterperiode in Prozent, 1 bis 99.")), "P");
  const QCommandLineOption wavelength(
      "wavelength", say(TR_NOOP("CommandLine", "Wellenlänge in Pixel, ab 20; mehr als der Bildschirm zulässt wird auf sein Maximum gesetzt.")), "PX");
  const QCommandLineOption pathDifference(
      "path-difference", say(TR_NOOP("CommandLine", "Wegdifferenz in Pixel, ab 0; das Diagramm wird von 0 bis zu ihr aufgebaut.")), "PX");
  const QCommandLineOption theory("theory", say(TR_NOOP("CommandLine", "Zeigt die Theoriekurve über dem Diagramm.")));
  const QCommandLineOption play("play", say(TR_NOOP("CommandLine", "Lässt die Wegdifferenz nach dem Start bis zum Ende durchlaufen.")));
  const QCommandLineOption exportFile(
      "export",
      say(TR_NOOP("CommandLine", "Zeichnet das Fenster ohne Bildschirm, speichert es als PNG-Datei und beendet das Programm; "
                                 "mit .svg oder .pdf die beiden Ansichten als Vektorbild, ohne die Bedienelemente.")),
      say(TR_NOOP("CommandLine", "DATEI.png")));
  const QCommandLineOption tableFile(
      "table", say(TR_NOOP("CommandLine", "Speichert die Messwerte des Diagramms ohne Bildschirm als CSV-Datei und beendet das Programm; mit --export zusammen möglich.")),
      say(TR_NOOP("CommandLine", "DATEI.csv")));
  const QCommandLineOption screen("screen", say(TR_NOOP("CommandLine", "Bildschirmgröße für --export und --table, Vorgabe 1024x768.")), say(TR_NOOP("CommandLine", "BxH")));
  const QCommandLineOption language("lang", say(TR_NOOP("CommandLine", "Sprache der Oberfläche: de oder en.")), "de|en");
  // The order here is the order of the lines in the help.
  QList<QCommandLineOption> options{help,  version, mode, slits,      open,   wavelength,
                                    pathDifference, theory, play, exportFile, tableFile, screen, language};
  for (const QtOption& q : kQtOptions) {
    // A non-empty value name is what makes the parser expect a value.
    QCommandLineOption o(q.name, QString(), q.valued ? "value" : QString());
    // The flag also keeps these options out of the check for missing values below.
    o.setFlags(QCommandLineOption::HiddenFromHelp);
    options << o;
  }
  parser.addOptions(options);

  // A valued option whose value is missing takes the next option as its
  // value ("--export --theory"): said as for a missing value.
  for (qsizetype i = 1; i + 1 < arguments.size() && arguments[i] != u"--"; ++i) {
    // This has to run before parse(), which would accept "--theory" as the file name of
    // "--export". A dash alone is not enough: in "--path-difference -5" the "-5" is no known
    // option and goes on to the range check.
    if (!IsOptionWord(arguments[i + 1], options)) continue;
    for (const QCommandLineOption& o : options) {
      if (o.valueName().isEmpty() || (o.flags() & QCommandLineOption::HiddenFromHelp)) continue;
      for (const QString& n : o.names()) {
        // Only the bare option counts; "--export=bild.png" brings its value along, so an option
        // may follow it.
        if (arguments[i] != "--" + n && arguments[i] != "-" + n) continue;
        if (n == u"export") return Bad(say, say(TR_NOOP("CommandLine", "--export braucht einen Dateinamen")));
        return Bad(say, say(TR_NOOP("CommandLine", "%1 braucht einen Wert: %2")).arg(arguments[i], Allowed(say, n, o.valueName())));
      }
    }
  }

  // From here to the end of the block a failed parse is only being explained: unknown option
  // first, then a missing value, then a value given to a switch.
  if (!parser.parse(arguments)) {
    if (!parser.unknownOptionNames().isEmpty()) {
      return Bad(say, say(TR_NOOP("CommandLine", "unbekannte Option „%1“")).arg(Written(arguments, parser.unknownOptionNames().constFirst())));
    }
    // A valued option as the last word, without its value.
    const QString last = arguments.size() > 1 ? arguments.constLast() : QString();
    for (const QCommandLineOption& o : options) {
      if (o.valueName().isEmpty()) continue;
      for (const QString& n : o.names()) {
        if (last == "--" + n || last == "-" + n) {
          // A refused Qt option is told so even without its value, instead of being asked for one
          // that would be refused next.
          for (const QtOption& q : kQtOptions) {
            if (q.refused && n == QLatin1String(q.name)) {
              return Bad(say, say(TR_NOOP("CommandLine", "%1 gilt hier nicht: %2")).arg(last, say(q.refused)));
            }
          }
          return Bad(say, say(TR_NOOP("CommandLine", "%1 braucht einen Wert: %2")).arg(last, Allowed(say, n, o.valueName())));
        }
      }
    }
    // A switch given a value ("--theory=1").
    for (const QCommandLineOption& o : options) {
      if (!o.valueName().isEmpty()) continue;
      for (const QString& n : o.names()) {
        for (const QString& a : arguments) {
          if (a.startsWith("--" + n + "=") || a.startsWith("-" + n + "=")) {
            return Bad(say, say(TR_NOOP("CommandLine", "--%1 nimmt keinen Wert")).arg(n));
          }
        }
      }
    }
    // A failure that fits none of these cases is reported in Qt's own words, which do not pass
    // through say.
    return Bad(say, parser.errorText());
  }
  for (const QtOption& q : kQtOptions) {
    // With its value present a refused option parses without error, so it has to be caught here.
    if (q.refused && parser.isSet(q.name)) {
      return Bad(say, say(TR_NOOP("CommandLine", "%1 gilt hier nicht: %2")).arg(Written(arguments, q.name), say(q.refused)));
    }
  }
  if (parser.isSet(help)) return {{}, {}, {}, 0, HelpText(say, options)};
  if (parser.isSet(version)) return {{}, {}, {}, 0, QStringLiteral("interferenz %1\n").arg(INTERFERENZ_VERSION)};
  // The program takes no free arguments; a file name without --export or --table in front ends
  // here.
  if (!parser.positionalArguments().isEmpty()) {
    return Bad(say, say(TR_NOOP("CommandLine", "unerwartetes Argument „%1“")).arg(parser.positionalArguments().constFirst()));
  }

  CommandLine result;
  // An alias into result, so everything stored through o is part of what is returned.
  StartOptions& o = result.options;
  if (parser.isSet(mode)) {
    const QString v = parser.value(mode);
    o.mode = StartModeNamed(v.toStdString());
    // An unknown name gives no mode, which must not pass for --mode not having been given.
    if (!o.mode) {
      return Bad(say, say(TR_NOOP("CommandLine", "--mode %1: erlaubt sind grating, single und multi")).arg(v));
    }
  }
  for (const StartNumber& n : kStartNumbers) {
    if (!parser.isSet(n.name)) continue;
    const QString v = parser.value(n.name);
    bool ok = false;
    const int value = v.toInt(&ok);
    // A negative max means no upper limit. With limits 1 and 100, "abc" fails on ok, "0" on min
    // and "101" on max.
    if (!ok || value < n.min || (n.max >= 0 && value > n.max)) {
      return Bad(say, say(TR_NOOP("CommandLine", "--%1 %2: erlaubt sind %3")).arg(n.name, v, say(n.allowed)));
    }
    // The table row names the field of StartOptions to fill, so a new number needs a row there and
    // an entry in the options list above.
    o.*n.target = value;
  }
  o.theory = parser.isSet(theory);
  o.play = parser.isSet(play);
  if (parser.isSet(exportFile)) {
    o.exportFile = parser.value(exportFile).toStdString();
    // "--export=" parses with an empty value; it is refused because an empty exportFile means
    // further down that no export was asked for.
    if (o.exportFile.empty()) return Bad(say, say(TR_NOOP("CommandLine", "--export braucht einen Dateinamen")));
    const ExportSuffix* format = ExportFormatOf(parser.value(exportFile));
    if (!format) {
      return Bad(say, say(TR_NOOP("CommandLine", "--export %1: kein Format, das das Programm schreibt; es schreibt %2"))
                          .arg(parser.value(exportFile), ExportFormatList()));
    }
    o.exportFormat = format->format;
  }
  if (parser.isSet(tableFile)) {
    o.tableFile = parser.value(tableFile).toStdString();
    if (o.tableFile.empty()) return Bad(say, say(TR_NOOP("CommandLine", "--table braucht einen Dateinamen")));
  }
  // Without a display either way: the table is drawn as the export is.
  const bool offscreen = !o.exportFile.empty() || !o.tableFile.empty();
  // Only used when offscreen is true; with both options given, the messages name --export.
  const char* offscreenOption = o.exportFile.empty() ? "--table" : "--export";
  if (parser.isSet(screen)) {
    const QString v = parser.value(screen);
    // Five digits at most keep both numbers within int. Text that does not match leaves 0 for
    // both, which the lower limits below reject.
    const QRegularExpressionMatch m = QRegularExpression("^(\\d{1,5})x(\\d{1,5})$").match(v);
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (w < 320 || w > 7680 || h < 240 || h > 4320) {
      return Bad(say, say(TR_NOOP("CommandLine", "--screen %1: erlaubt ist BREITExHÖHE von 320x240 bis 7680x4320")).arg(v));
    }
    // Tested after the size, so a bad size is reported first even when --screen does not apply at
    // all.
    if (!offscreen) return Bad(say, say(TR_NOOP("CommandLine", "--screen gilt nur zusammen mit --export oder --table")));
    o.screen = {w, h};
  }
  if (o.play && offscreen) {
    return Bad(say, say(TR_NOOP("CommandLine", "--play gilt nicht zusammen mit %1")).arg(offscreenOption));
  }
  // The export draws without any window system.
  for (const char* windowSystem : {"platform", "display", "session"}) {
    // On their own these three are accepted and passed on to Qt; only the combination with a run
    // without a display is an error.
    if (parser.isSet(windowSystem) && offscreen) {
      return Bad(say, say(TR_NOOP("CommandLine", "%1 gilt nicht zusammen mit %2"))
                          .arg(Written(arguments, windowSystem), offscreenOption));
    }
  }
  result.platform = parser.value("platform");
  result.display = parser.value("display");
  if (parser.isSet(language)) {
    const QString v = parser.value(language);
    // CommandLineTexts has already chosen the language of the messages; here the value is only
    // checked and stored for the interface.
    if (v != "de" && v != "en") return Bad(say, say(TR_NOOP("CommandLine", "--lang %1: erlaubt sind de und en")).arg(v));
    o.language = v.toStdString();
  }
  // exitCode is still unset, which tells the caller to go on and start.
  return result;
}
