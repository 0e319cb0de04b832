/*
 * Opens each of demo companies 1, 2 and 4 and saves it without changes; every save must succeed.
 */
#include "parametros/save/save_fixture.h"

namespace zavro::parametros::save::test {
namespace {

TEST_F(SaveTest, DemoCompaniesSaveUnchanged) {
  for (int empresa : {1, 2, 4}) {
    auto r = abre(empresa);
    // Cleared after opening so the message printed on failure is the one left by this save.
    headless.clearMessages();
    const bool saved = grava(*r);
    EXPECT_TRUE(saved) << empresa << ": " << ultimaMensagem();
  }
}

}  // namespace
}  // namespace zavro::parametros::save::test
