// The connection settings text of DBSyncXE and the checks of the frame that need
// no database.

#include "frame/settings_text.h"

#include <gtest/gtest.h>

#include "frame/clock_check.h"
#include "platform/db/format.h"

namespace zavro::testing {
namespace {

TEST(SettingsText, FindsValuesByTheRulesOfTheHost) {
  const struct {
    const char* text;
    const char* name;
    const char* value;
  } cases[] = {
      {"SERVER NAME=db\r\nUSER NAME=u", "SERVER NAME", "db"},
      {"server name=db", "SERVER NAME", "db"},      // names ignore case
      {"SERVER NAME =db", "SERVER NAME", ""},       // the blank belongs to the name
      {"SERVER NAME= db ", "SERVER NAME", " db "},  // nothing trimmed
      {"PASSWORD=a=b=c", "PASSWORD", "a=b=c"},      // only the first "=" separates
      {"USER NAME=a\rPASSWORD=p\nDEFAULT COMPANY=3", "DEFAULT COMPANY", "3"},
      {"USER NAME=a\r\nPASSWORD=p\r\n", "PASSWORD", "p"},
      {"USER NAME=first\nUSER NAME=second", "USER NAME", "first"},     // first match wins
      {"USER NAME=a", "DEFAULT COMPANY", ""},                          // missing line
      {"DEFAULT COMPANY\nDEFAULT COMPANY=4", "DEFAULT COMPANY", "4"},  // a line without "=" has no name
      {"DEFAULT COMPANY=", "DEFAULT COMPANY", ""},
      {"", "SERVER NAME", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(frame::SettingsText(c.text).value(c.name), c.value) << c.text;
}

TEST(SettingsText, HostTextIsConvertedFromWindows1252) {
  // "Usuário", "€" and the quotation marks as the host's 8-bit text sends them.
  const char host[] = "USER NAME=Usu\xE1rio\r\nPASSWORD=\x80\x93x\x94\r\nN\xC3O=1";
  const auto settings = frame::SettingsText::fromHost(host);
  EXPECT_EQ(settings.value("USER NAME"), "Usuário");
  EXPECT_EQ(settings.value("PASSWORD"), "€“x”");
  EXPECT_EQ(settings.value("não"), "1");  // case-insensitive beyond ASCII
  EXPECT_EQ(frame::SettingsText::fromHost(nullptr).value("PASSWORD"), "");
  EXPECT_EQ(frame::windows1252ToUtf8("\x81\x9F\xFF"), "\xC2\x81Ÿÿ");
}

TEST(ClockCheck, MoreThanThreeHoursEitherWayDiffers) {
  const db::DateTime local = db::encodeDateTime(2026, 12, 15, 10, 0, 0);
  const double second = 1.0 / 86400;
  const struct {
    double offset;
    bool differs;
  } cases[] = {
      {0, false}, {0.125, false},          {-0.125, false}, {0.125 + second, true}, {-0.125 - second, true},
      {1, true},  {0.125 - second, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frame::clocksDifferTooMuch(db::DateTime{local.days + c.offset}, local), c.differs)
        << c.offset * 86400;
}

}  // namespace
}  // namespace zavro::testing
