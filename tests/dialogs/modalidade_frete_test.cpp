// The freight-modality dialog "Detalhes Modalidade Frete", opened by the invoicing
// tab's add and delete on the suite-wide Q_ModalidadeFrete: the transport type's
// three choices, the query's own checks on save, and each row written at once.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_detalhe_modalidade_frete.h"
#include "platform/ui/buttons.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;
using Dialogo = TF_ParametrosVendaDetalheModalidadeFrete;

// Code '9' is deleted before each test, so a test that inserts it never meets an existing row.
class ModalidadeFreteTest : public testing::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    admin("DELETE FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE = '9'");
  }
  void noDialogoModalidade(std::function<void(Dialogo&)> drive) {
    noDialogo<Dialogo>("TF_ParametrosVendaDetalheModalidadeFrete", std::move(drive));
  }
  // Both stored columns as "DESCRICAO/TIPO_TRANSPORTE", e.g. "Sem Ocorrência de Transporte/P".
  // Returns "<no row>" when code 9 is absent.
  std::string modalidade9() {
    return stored(
        "SELECT DESCRICAO || '/' || TIPO_TRANSPORTE FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE WHERE "
        "CODIGO_MODALIDADE_FRETE = '9'");
  }
};

// Each pass opens the editor, adds code 9 with one transport choice, and saves. The pass then
// checks the letter stored for that choice.
TEST_F(ModalidadeFreteTest, EachTransportChoiceStoresItsLetter) {
  // Each radio caption is paired with the letter it stores: "-" is stored as X.
  const std::pair<const char*, const char*> escolhas[] = {{"Próprio", "P"}, {"Terceiro", "T"}, {"-", "X"}};
  for (const auto& [escolha, letra] : escolhas) {
    SCOPED_TRACE(escolha);
    // The previous pass stored code 9, so it is deleted again before the next insert.
    admin("DELETE FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE = '9'");
    naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
      bool mostrado = false;
      noDialogoModalidade([&](Dialogo& d) {
        mostrado = true;
        EXPECT_EQ(d.caption(), "Detalhes Modalidade Frete");
        EXPECT_EQ(d.rdgTipoTransporte.caption(), "Tipo Transporte");
        EXPECT_EQ(d.rdgTipoTransporte.columns(), 3);
        EXPECT_EQ(d.rdgTipoTransporte.items(), (std::vector<std::string>{"Próprio", "Terceiro", "-"}));
        // The dialog opens on a row already being inserted in the editor's query, so the typed
        // values fill a new row.
        EXPECT_EQ(e.query("Q_ModalidadeFrete").state(), db::DatasetState::Insert);
        EXPECT_TRUE(d.edtCodigo.focused());
        EXPECT_TRUE(ui::user::typeText(d.edtCodigo, "9"));
        EXPECT_TRUE(ui::user::typeText(d.edtDescricao, "Sem Ocorrência de Transporte"));
        d.rdgTipoTransporte.userChoose(escolha);
        // A save the query's checks accept closes the dialog.
        EXPECT_TRUE(ui::user::click(d.B_Grava));
        EXPECT_FALSE(d.isShowing());
      });
      EXPECT_TRUE(clica(e, "btnAdicionaModalidade"));
      EXPECT_TRUE(mostrado);
      db::Query& q = e.query("Q_ModalidadeFrete");
      ASSERT_TRUE(q.locate("CODIGO_MODALIDADE_FRETE", db::Variant("9")));
      // Read from the editor's query after the dialog closed. The row there carries the chosen
      // letter.
      EXPECT_EQ(q.fieldByName("TIPO_TRANSPORTE").asString(), letra) << "the list was read again";
    });
    // naEdicao overwrites `mostradas` on every pass, so this checks only the current pass.
    EXPECT_TRUE(textosMostrados().empty());
    EXPECT_EQ(modalidade9(), std::string("Sem Ocorrência de Transporte/") + letra);
  }
}

// Code 5 is refused by the query's own checks. The message lists the accepted codes, and the
// dialog stays open.
TEST_F(ModalidadeFreteTest, ARefusedCodeKeepsTheDialogOpenAndWritesNothing) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    noDialogoModalidade([&](Dialogo& d) {
      EXPECT_TRUE(ui::user::typeText(d.edtCodigo, "5"));
      EXPECT_TRUE(ui::user::typeText(d.edtDescricao, "Outra"));
      d.rdgTipoTransporte.userChoose("Terceiro");
      EXPECT_FALSE(ui::user::click(d.B_Grava)) << "the save is refused";
      EXPECT_TRUE(d.isShowing());
      ASSERT_EQ(screen.messages().size(), 1u);
      EXPECT_EQ(screen.messages()[0].message.text,
                "Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9");
      EXPECT_EQ(screen.messages()[0].message.icon, ui::MessageIcon::Error);
      // Leaving without saving discards the row.
      screen.queueAnswer(MessageAnswer::No);
      EXPECT_TRUE(ui::user::click(d.B_Sair));
    });
    EXPECT_TRUE(clica(e, "btnAdicionaModalidade"));
    // The discarded row is not in the editor's query, and the count below shows it never reached
    // the table.
    EXPECT_FALSE(e.query("Q_ModalidadeFrete").locate("CODIGO_MODALIDADE_FRETE", db::Variant("5")));
  });
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE = '5'"),
            "0");
}

// Code 4 is the current row when delete is clicked. The No answer leaves it stored. The Yes answer
// removes it from the query, and from the table before the record is saved.
TEST_F(ModalidadeFreteTest, DeletingAsksAndRemovesTheModalityAtOnce) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    db::Query& q = e.query("Q_ModalidadeFrete");
    ASSERT_TRUE(q.locate("CODIGO_MODALIDADE_FRETE", db::Variant("4")));
    screen.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(clica(e, "btnExcluiModalidade"));
    EXPECT_EQ(
        stored("SELECT COUNT(*) FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE = '4'"),
        "1");
    screen.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(clica(e, "btnExcluiModalidade"));
    EXPECT_FALSE(q.locate("CODIGO_MODALIDADE_FRETE", db::Variant("4")));
  });
  // Each delete click asks once, whatever the answer.
  EXPECT_EQ(textosMostrados(),
            (std::vector<std::string>{"Deseja excluir registro?", "Deseja excluir registro?"}));
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE = '4'"),
            "0");
}

}  // namespace
}  // namespace zavro::parametros
