// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's start options from the page's address: the same names and
// ranges as the desktop's command line, one plain sentence per bad parameter.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <string>
#include <vector>

#include "platform/texts.hpp"
#include "window/page_address.hpp"

namespace {
// Query strings go through ReadPageAddress, and both parts of the result are checked: the options
// it set and the sentences about what it refused. Rows in kGood must give no sentence and rows in
// kBad exactly one, and ExpectSame compares the options for both tables. The sentences come out in
// the language installed at the time of reading, so each test installs its language before it
// reads. The last test switches to English and afterwards puts German back and removes the
// translators, as the installed language is shared by the whole process.
struct GoodCase {
  const char* query;
  StartOptions expected;
};

// An empty {} leaves the optional without a value, which is not the same as 0: the row with
// path-difference=0 expects a set 0. The defaults describe an address that names nothing: no
// theory, no play, German.
StartOptions Options(std::optional<StartMode> mode, std::optional<int> slits, std::optional<int> open,
                     std::optional<int> wavelength, std::optional<int> pathDifference, bool theory = false,
                     bool play = false, const char* lang = "de") {
  StartOptions o;
  o.mode = mode;
  o.slits = slits;
  o.openPercent = open;
  o.wavelength = wavelength;
  o.pathDifference = pathDifference;
  o.theory = theory;
  o.play = play;
  o.language = lang;
  return o;
}

// Each field has its own EXPECT, so one run shows every field that differs, with the query to tell
// which row it was. A field added to StartOptions goes unchecked until it gets a line here.
void ExpectSame(const StartOptions& got, const StartOptions& expected, const std::string& query) {
  EXPECT_EQ(got.mode, expected.mode) << query;
  EXPECT_EQ(got.slits, expected.slits) << query;
  EXPECT_EQ(got.openPercent, expected.openPercent) << query;
  EXPECT_EQ(got.wavelength, expected.wavelength) << query;
  EXPECT_EQ(got.pathDifference, expected.pathDifference) << query;
  EXPECT_EQ(got.theory, expected.theory) << query;
  EXPECT_EQ(got.play, expected.play) << query;
  EXPECT_EQ(got.language, expected.language) << query;
  // Both file names are held against empty and not against the expected options, because no
  // address may set them: kBad has export and table refused as unknown names.
  EXPECT_TRUE(got.exportFile.empty()) << query;
  EXPECT_TRUE(got.tableFile.empty()) << query;
}

using M = StartMode;
// The rows fix how an address is read. Names and values are both percent-decoded, so %6Dode is
// mode and %2B7 is "+7", read as 7. The last of two equal names wins: slits=2&slits=5 gives 5. A
// flag with no value or an empty one is on, while 0 and nein turn it off, even after an earlier
// theory. Empty parts between & are skipped, and #top is not part of the mode.
const GoodCase kGood[] = {
    {"", Options({}, {}, {}, {}, {})},
    {"?", Options({}, {}, {}, {}, {})},
    {"?mode=multi&slits=3&open=40&wavelength=120&path-difference=200&theory&play&lang=en",
     Options(M::MultipleSlit, 3, 40, 120, 200, true, true, "en")},
    {"mode=single", Options(M::SingleSlit, {}, {}, {}, {})},
    {"?mode=grating#top", Options(M::Grating, {}, {}, {}, {})},
    {"?slits=1&open=99&wavelength=20&path-difference=0", Options({}, 1, 99, 20, 0)},
    {"?slits=100&open=1", Options({}, 100, 1, {}, {})},
    // Above a slider's Max is the window's to clamp, with its warning.
    {"?wavelength=5000&path-difference=100000", Options({}, {}, {}, 5000, 100000)},
    {"?slits=%2B7", Options({}, 7, {}, {}, {})},
    {"?slits=2&slits=5", Options({}, 5, {}, {}, {})},
    {"?theory=1&play=ja", Options({}, {}, {}, {}, {}, true, true)},
    {"?theory=true&play=on", Options({}, {}, {}, {}, {}, true, true)},
    {"?theory&theory=0&play=nein", Options({}, {}, {}, {}, {}, false, false)},
    {"?theory=", Options({}, {}, {}, {}, {}, true)},
    {"?&&mode=multi&&", Options(M::MultipleSlit, {}, {}, {}, {})},
    {"?%6Dode=%6Dulti", Options(M::MultipleSlit, {}, {}, {}, {})},
};

TEST(PageAddress, GoodAddressesSetWhatTheyName) {
  InstallLanguage("de");
  for (const GoodCase& c : kGood) {
    const PageAddress a = ReadPageAddress(c.query);
    // front() on an empty vector is undefined, hence the check for empty before the first sentence
    // goes into the message.
    EXPECT_TRUE(a.problems.empty()) << c.query << ": " << (a.problems.empty() ? "" : a.problems.front());
    ExpectSame(a.options, c.expected, c.query);
  }
}

// A row may hold only one bad parameter, since the test asserts a single problem; good ones beside
// it belong in stillSet.
struct BadCase {
  const char* query;
  const char* problem;       // the one sentence, German
  StartOptions stillSet;     // what the good parameters beside it set
};

const BadCase kBad[] = {
    {"?slits=0", "„slits=0“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen von 1 bis 100.", Options({}, {}, {}, {}, {})},
    {"?slits=101&mode=multi", "„slits=101“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen von 1 bis 100.",
     Options(M::MultipleSlit, {}, {}, {}, {})},
    {"?open=100", "„open=100“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen von 1 bis 99 (Prozent).", Options({}, {}, {}, {}, {})},
    {"?wavelength=19", "„wavelength=19“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen ab 20 (Pixel).", Options({}, {}, {}, {}, {})},
    {"?path-difference=-1", "„path-difference=-1“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen ab 0 (Pixel).", Options({}, {}, {}, {}, {})},
    {"?slits=3.5", "„slits=3.5“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen von 1 bis 100.", Options({}, {}, {}, {}, {})},
    {"?slits=99999999999", "„slits=99999999999“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen von 1 bis 100.", Options({}, {}, {}, {}, {})},
    {"?slits", "„slits=“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen von 1 bis 100.", Options({}, {}, {}, {}, {})},
    {"?slits=%204", "„slits= 4“ in der Adresse gilt nicht; erlaubt sind ganze Zahlen von 1 bis 100.", Options({}, {}, {}, {}, {})},
    {"?mode=double&slits=4", "„mode=double“ in der Adresse gilt nicht; erlaubt sind grating, single oder multi.",
     Options({}, 4, {}, {}, {})},
    {"?lang=fr", "„lang=fr“ in der Adresse gilt nicht; erlaubt sind de oder en.", Options({}, {}, {}, {}, {})},
    {"?theory=vielleicht", "„theory=vielleicht“ in der Adresse gilt nicht; erlaubt sind nichts, 1 oder 0.", Options({}, {}, {}, {}, {})},
    {"?colour=red&play", "„colour“ in der Adresse ist keine Einstellung des Programms.", Options({}, {}, {}, {}, {}, false, true)},
    // The desktop's export has no place in a page.
    {"?export=bild.png", "„export“ in der Adresse ist keine Einstellung des Programms.", Options({}, {}, {}, {}, {})},
    {"?table=werte.csv", "„table“ in der Adresse ist keine Einstellung des Programms.", Options({}, {}, {}, {}, {})},
    // What the address says is quoted as text, short, without control characters.
    {"?mode=%3Cb%3E%0A", "„mode=<b>?“ in der Adresse gilt nicht; erlaubt sind grating, single oder multi.", Options({}, {}, {}, {}, {})},
    {"?mode=%C3%A4%FF", "„mode=ä?“ in der Adresse gilt nicht; erlaubt sind grating, single oder multi.", Options({}, {}, {}, {}, {})},
    // Nothing in a quotation turns the message round or hides a character;
    // words written right to left stand apart from the message's own.
    {"?mode=%E2%80%AEitlum", "„mode=\\u202Eitlum“ in der Adresse gilt nicht; erlaubt sind grating, single oder multi.",
     Options({}, {}, {}, {}, {})},
    {"?sli%E2%80%8Bts=4", "„sli\\u200Bts“ in der Adresse ist keine Einstellung des Programms.", Options({}, {}, {}, {}, {})},
    {"?mode=%EF%BB%BF%E2%81%A6x%F3%A0%80%81", "„mode=\\uFEFF\\u2066x\\U000E0001“ in der Adresse gilt nicht; erlaubt sind grating, single oder multi.",
     Options({}, {}, {}, {}, {})},
    {"?mode=%D7%A9%D7%9C%D7%95%D7%9D", "„mode=\u2068\u05E9\u05DC\u05D5\u05DD\u2069“ in der Adresse gilt nicht; erlaubt sind grating, single oder multi.",
     Options({}, {}, {}, {}, {})},
    {"?aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa=1",
     "„aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\u2026“ in der Adresse ist keine Einstellung des Programms.",
     Options({}, {}, {}, {}, {})},
};

TEST(PageAddress, EachBadParameterIsNamedAndTheRestStillCounts) {
  InstallLanguage("de");
  for (const BadCase& c : kBad) {
    const PageAddress a = ReadPageAddress(c.query);
    // ASSERT and not EXPECT, because the next line calls front(), which needs at least one
    // element. A row that fails here ends the test, so the rows after it are not tried.
    ASSERT_EQ(a.problems.size(), 1u) << c.query;
    EXPECT_EQ(a.problems.front(), c.problem) << c.query;
    // One bad parameter must not cost the others: with slits=101&mode=multi the mode is still set
    // and slits stays without a value.
    ExpectSame(a.options, c.stillSet, c.query);
  }
  // Problems are collected, not cut off at the first: slits=0, open=0, mode=x and the unknown y
  // make four.
  EXPECT_EQ(ReadPageAddress("?slits=0&open=0&mode=x&y").problems.size(), 4u);
}

TEST(PageAddress, TheLanguageComesFirstAndTheProblemsAreInIt) {
  EXPECT_EQ(PageLanguage(""), "de");
  EXPECT_EQ(PageLanguage("?slits=0&lang=en"), "en");
  // The last lang wins, as with the other repeated parameters.
  EXPECT_EQ(PageLanguage("?lang=en&lang=de"), "de");
  // An unknown language falls back to German here without a word; the sentence about lang=fr comes
  // from ReadPageAddress.
  EXPECT_EQ(PageLanguage("?lang=fr"), "de");

  // The language has to be found and installed before the address is read, since the sentences are
  // made during the reading.
  ASSERT_TRUE(InstallLanguage(PageLanguage("?slits=0&colour=red&lang=en")));
  const PageAddress a = ReadPageAddress("?slits=0&colour=red&lang=en");
  // The sentences in a are finished strings by now, so going back to German does not change them,
  // and later tests do not inherit English.
  InstallLanguage("de");
  // findChildren returns a list of its own, so deleting the translators inside the loop does not
  // disturb the iteration.
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
  // The sentences stand in the order of the parameters in the address, slits before colour;
  // lang=en is valid and adds none.
  const std::vector<std::string> expected{
      "\u201Cslits=0\u201D in the address is not valid; allowed are whole numbers from 1 to 100.",
      "\u201C" "colour\u201D in the address is not a setting of the program.",
  };
  EXPECT_EQ(a.problems, expected);
  EXPECT_EQ(a.options.language, "en");
}
}  // namespace
