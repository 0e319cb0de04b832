// Deployment settings of the session: the role password's shape and its file, and
// numbers written with the machine's decimal separator.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>

#include "session/decimal_text.h"
#include "session/role_password.h"
#include "session_fixture.h"

namespace zavro::testing {
namespace {

TEST(RolePasswordShape, AcceptsOnly29UpperCaseLettersAndDigits) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"ROLE0PASSWORD0123456789ABCDEF", true},
      {"ROLE0PASSWORD0123456789ABCDE", false},    // 28
      {"ROLE0PASSWORD0123456789ABCDEFG", false},  // 30
      {"role0PASSWORD0123456789ABCDEF", false},   // lower case
      {"ROLE PASSWORD0123456789ABCDEF", false},   // blank
      {"ROLE;PASSWORD0123456789ABCDEF", false},   // statement separator
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(session::hasRolePasswordShape(c.text), c.valid) << c.text;
}

class RolePasswordFile : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = getenv(session::kRolePasswordVariable) ? getenv(session::kRolePasswordVariable) : "";
    savedFile_ = getenv(session::kRolePasswordFileVariable) ? getenv(session::kRolePasswordFileVariable) : "";
    unsetenv(session::kRolePasswordVariable);
  }
  void TearDown() override {
    restore(session::kRolePasswordVariable, saved_);
    restore(session::kRolePasswordFileVariable, savedFile_);
  }
  static void restore(const char* name, const std::string& value) {
    value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
  }
  std::string write(const std::string& content, mode_t mode) {
    const std::string path = dir.file("role-password");
    std::ofstream(path, std::ios::trunc) << content;
    chmod(path.c_str(), mode);
    setenv(session::kRolePasswordFileVariable, path.c_str(), 1);
    return path;
  }

  TempFolder dir;
  std::string saved_, savedFile_;
};

TEST_F(RolePasswordFile, OwnerOnlyFileIsRead) {
  write(std::string(kRolePassword) + "\n", 0600);
  EXPECT_EQ(session::readRolePassword().reveal(), kRolePassword);
}

TEST_F(RolePasswordFile, FileOthersCanReadIsRefusedWithoutShowingThePassword) {
  for (mode_t mode : {0640, 0604, 0660}) {
    write(kRolePassword, mode);
    try {
      session::readRolePassword();
      ADD_FAILURE() << "mode " << std::oct << mode << " was accepted";
    } catch (const session::DeploymentSettingError& e) {
      EXPECT_NE(std::string(e.what()).find("only by its owner"), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find(kRolePassword), std::string::npos);
    }
  }
}

TEST_F(RolePasswordFile, MalformedContentIsRefusedWithoutShowingIt) {
  write("secret-in-the-wrong-shape", 0600);
  try {
    session::readRolePassword();
    FAIL();
  } catch (const session::DeploymentSettingError& e) {
    EXPECT_EQ(std::string(e.what()).find("secret-in-the-wrong-shape"), std::string::npos);
  }
}

TEST_F(RolePasswordFile, EnvironmentVariableWinsOverTheFile) {
  write("FILE0PASSWORD0123456789ABCDEF", 0600);
  setenv(session::kRolePasswordVariable, kRolePassword, 1);
  EXPECT_EQ(session::readRolePassword().reveal(), kRolePassword);
}

TEST_F(RolePasswordFile, MissingSettingSaysWhereToPutIt) {
  setenv(session::kRolePasswordFileVariable, dir.file("absent").c_str(), 1);
  try {
    session::readRolePassword();
    FAIL();
  } catch (const session::DeploymentSettingError& e) {
    EXPECT_NE(std::string(e.what()).find("ZAVRO_ROLE_PASSWORD"), std::string::npos) << e.what();
  }
}

TEST(SecretText, MovingLeavesNothingBehind) {
  session::SecretText a{std::string("ROLE0PASSWORD0123456789ABCDEF")};
  session::SecretText b = std::move(a);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.reveal(), "ROLE0PASSWORD0123456789ABCDEF");
  EXPECT_EQ(session::withoutSecret("bad password XYZ for XYZ", "XYZ"), "bad password *** for ***");
}

TEST(DecimalText, ParsesWithTheGivenSeparatorOnly) {
  const struct {
    const char* text;
    char separator;
    std::optional<double> value;
  } cases[] = {
      {"12", ',', 12},
      {" 12 ", ',', 12},
      {"-3", ',', -3},
      {"+4", ',', 4},
      {"1,5", ',', 1.5},
      {"1.5", '.', 1.5},
      {"1.5", ',', std::nullopt},
      {"1,5", '.', std::nullopt},
      {"1E3", ',', 1000},
      {"", ',', std::nullopt},
      {"abc", ',', std::nullopt},
      {"1.000,5", ',', std::nullopt},
      {"inf", '.', std::nullopt},
      {"12a", ',', std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(session::parseDecimal(c.text, c.separator), c.value) << c.text;
  EXPECT_EQ(session::companyFromParameter("x", ','), 0);
}

}  // namespace
}  // namespace zavro::testing
