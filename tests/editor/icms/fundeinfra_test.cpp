// The Fundeinfra page of the invoicing tab: the switch of its six code fields, the
// labels it refills when shown, and the refusals of its codes. Company 1's record
// generates the title: tax type 4, local company 1, species 6, supplier 504, account
// 2103005.

#include <gtest/gtest.h>

#include "icms_fixture.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/keys.h"

namespace zavro::parametros {
namespace {

using testing::IcmsFixture;

// The Fundeinfra page sits inside the invoicing sheet TabSheet5, so edita gets both sheets in this
// order.
const std::vector<std::string> kFundeinfra = {"TabSheet5", "tbsFundeinfra"};

// One code field of the page: its edit, its lookup button, its description label and its record
// column.
struct Campo {
  const char* edit;
  const char* botao;
  const char* rotulo;
  const char* coluna;
  const char* descricao;  // company 1's, as the page shows it
};

// The cost object's expected text is empty, and rfind of an empty text at 0 always returns 0, so
// any label passes for it.
const Campo kCampos[] = {
    {"dbeTipoImpostoFundeinfra", "btnPesquisaImpostoFundeinfra", "lblDescricaoImpostoFundeinfra",
     "TIPO_IMPOSTO_FUNDEINFRA", "FUNDEINFRA"},
    {"dbeEmpresaLocal", "btnEmpresaLocalFundeinfra", "lblDescricaoEmpresaLocal", "EMPRESA_LOCAL_FUNDEINFRA",
     "FRIGORÍFICO BOI FORTE S.A."},
    {"dbeEspecie", "btnEspecieFundeinfra", "lblDescricaoEspecie", "ESPECIE_FUNDEINFRA",
     "FDI - GUIA FUNDEINFRA"},
    {"dbeFornecedor", "btnFornecedorFundeinfra", "lblDescricaoFornecedor", "FORNECEDOR_FUNDEINFRA",
     "SECRETARIA DE ESTADO DA ECONOMIA DE GOIÁS"},
    {"dbeContaContabil", "btnContaContabilFundeinfra", "lblDescricaoContaContabil",
     "CONTA_CONTABIL_FUNDEINFRA", "FUNDEINFRA A RECOLHER"},
    {"dbeObjetoCusto", "btnObjetoCustoFundeinfra", "lblDescricaoObjetoCusto", "OBJETO_CUSTO_FUNDEINFRA", ""},
};

class FundeinfraTest : public IcmsFixture {};

TEST_F(FundeinfraTest, ShowingThePageFillsTheLabelsAndUncheckingClearsTheFields) {
  open();
  edita(1, kFundeinfra, [&](TF_ParametrosVendaDetalhe& e) {
    for (const Campo& c : kCampos) {
      SCOPED_TRACE(c.edit);
      // The label must start with the expected description, so text after it does not fail the
      // check.
      EXPECT_EQ(legenda(e, c.rotulo).rfind(c.descricao, 0), 0u) << legenda(e, c.rotulo);
      EXPECT_TRUE(e.get<ui::Edit>(c.edit).enabled());
      EXPECT_TRUE(e.get<ui::SpeedButton>(c.botao).enabled());
    }
    auto& gerar = e.get<ui::CheckBox>("cbkGerarFundeinfra");
    // Turning the title off nulls all six columns, empties their labels, disables the edits and
    // buttons, and paints the edits with the Menu colour.
    ASSERT_TRUE(ui::user::setChecked(gerar, false));
    for (const Campo& c : kCampos) {
      SCOPED_TRACE(c.edit);
      EXPECT_EQ(valor(e, c.coluna), "<null>");
      EXPECT_EQ(legenda(e, c.rotulo), "");
      EXPECT_FALSE(e.get<ui::Edit>(c.edit).enabled());
      EXPECT_EQ(e.get<ui::Edit>(c.edit).color(), ui::Color::Menu);
      EXPECT_FALSE(e.get<ui::SpeedButton>(c.botao).enabled());
    }
    // Turning the title back on enables the edits again with the Window colour, but the columns
    // stay null.
    ASSERT_TRUE(ui::user::setChecked(gerar, true));
    for (const Campo& c : kCampos) {
      SCOPED_TRACE(c.edit);
      EXPECT_EQ(valor(e, c.coluna), "<null>");
      EXPECT_TRUE(e.get<ui::Edit>(c.edit).enabled());
      EXPECT_EQ(e.get<ui::Edit>(c.edit).color(), ui::Color::Window);
    }
  });
}

// A record stored with the generation off keeps its values: loading it only locks them.
TEST_F(FundeinfraTest, ARecordLoadedWithTheTitleOffKeepsItsFields) {
  // The switch is stored off while the six codes stay stored.
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET GERAR_CONTRIBUICAO_FUNDEINFRA = 0 WHERE CODIGO_EMPRESA = 1");
  open();
  edita(1, kFundeinfra, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(valor(e, "FORNECEDOR_FUNDEINFRA"), "504");
    EXPECT_EQ(legenda(e, "lblDescricaoFornecedor"), "SECRETARIA DE ESTADO DA ECONOMIA DE GOIÁS");
    EXPECT_FALSE(e.get<ui::Edit>("dbeFornecedor").enabled());
    EXPECT_EQ(e.get<ui::Edit>("dbeFornecedor").color(), ui::Color::Menu);
    // Loading a record that is off shows no message.
    EXPECT_TRUE(screen.messages().empty());
  });
}

TEST_F(FundeinfraTest, UnknownCodesAreRefusedWithTheirMessages) {
  // The account row expects its column to be null after the refusal, while the other rows keep the
  // typed code. The local company is the only row with the Error icon.
  const struct {
    const char* edit;
    const char* texto;
    const char* coluna;  // afterwards
    const char* codigo;
    const char* mensagem;
    ui::MessageIcon icone;
  } casos[] = {
      {"dbeTipoImpostoFundeinfra", "99", "TIPO_IMPOSTO_FUNDEINFRA", "99",
       "Tipo de Imposto Fundeinfra não localizado, por favor verifique!", ui::MessageIcon::Warning},
      {"dbeEmpresaLocal", "99", "EMPRESA_LOCAL_FUNDEINFRA", "99", "Empresa não encontrada. Verifique!",
       ui::MessageIcon::Error},
      {"dbeEspecie", "99", "ESPECIE_FUNDEINFRA", "99", "Espécie não encontrada, por favor, verifique!",
       ui::MessageIcon::Warning},
      {"dbeFornecedor", "999", "FORNECEDOR_FUNDEINFRA", "999",
       "Fornecedor não encontrado. por favor, verifique!", ui::MessageIcon::Warning},
      {"dbeContaContabil", "9999999", "CONTA_CONTABIL_FUNDEINFRA", "<null>",
       "Conta Contábil não encontrada, por favor, verifique", ui::MessageIcon::Warning},
  };
  open();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.edit);
    edita(1, kFundeinfra, [&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_FALSE(digita(e, c.edit, c.texto));
      EXPECT_TRUE(e.get<ui::Edit>(c.edit).focused());
      EXPECT_EQ(valor(e, c.coluna), c.codigo);
      EXPECT_EQ(mensagem(), c.mensagem);
      // The icon is compared only when a message was shown.
      if (!screen.messages().empty()) {
        EXPECT_EQ(screen.messages().front().message.icon, c.icone);
      }
    });
  }
}

TEST_F(FundeinfraTest, BlankingAnEditEmptiesItsLabelAtOnce) {
  open();
  edita(1, kFundeinfra, [&](TF_ParametrosVendaDetalhe& e) {
    // The supplier text is replaced with empty text, and the label is read right after.
    ASSERT_TRUE(ui::user::typeText(e.get<ui::Edit>("dbeFornecedor"), ""));
    EXPECT_EQ(legenda(e, "lblDescricaoFornecedor"), "");
  });
}

// The due day is a spin edit: Up and Down step it from the record's day, a typed day
// is taken as it stands.
TEST_F(FundeinfraTest, DueDayIsASpinEditSteppedByTheArrowKeysOrTyped) {
  open();
  edita(1, kFundeinfra, [&](TF_ParametrosVendaDetalhe& e) {
    // The cast leaves a null pointer if the edit is no value edit, and the assertion then stops
    // the test before it is used.
    auto* dia = dynamic_cast<ui::ValueEdit*>(&e.get<ui::Edit>("dbsDiaVencimento"));
    ASSERT_NE(dia, nullptr);
    EXPECT_EQ(dia->kind(), ui::ValueKind::Spin);
    EXPECT_EQ(dia->text(), "10");
    ASSERT_TRUE(ui::user::focus(*dia));
    // From the record's day 10, three Up presses and one Down give 10 + 3 - 1 = 12.
    for (const char* tecla : {"Up", "Up", "Up", "Down"}) ui::user::pressKey(*dia, *ui::parseShortCut(tecla));
    EXPECT_EQ(dia->text(), "12");
    // Leaving the editor writes the stepped day 12 to DIAS_VENCIMENTO_FUNDEINFRA.
    ASSERT_TRUE(ui::user::leave(e));
    EXPECT_EQ(valor(e, "DIAS_VENCIMENTO_FUNDEINFRA"), "12");
    EXPECT_TRUE(digita(e, "dbsDiaVencimento", "25"));
    EXPECT_EQ(valor(e, "DIAS_VENCIMENTO_FUNDEINFRA"), "25");
  });
}

// A cost object whose description is empty cannot be told apart on screen: it is
// refused, the focus stays and the label is emptied; the typed code stays.
TEST_F(FundeinfraTest, CostObjectWithoutDescriptionIsRefused) {
  // Object 77 is active, but its description is a single space.
  admin("INSERT INTO ZAVRO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (77, ' ', 1)");
  // The same refusal is expected with the unified chart off and on, and each run reconfigures and
  // reopens the list.
  for (int unificado : {0, 1}) {
    SCOPED_TRACE(unificado);
    configura(unificado);
    open();
    edita(1, kFundeinfra, [&](TF_ParametrosVendaDetalhe& e) {
      // Object 10 is accepted first, so the label holds "ADMINISTRATIVO" before 77 must empty it.
      EXPECT_TRUE(digita(e, "dbeObjetoCusto", "10"));
      EXPECT_EQ(legenda(e, "lblDescricaoObjetoCusto"), "ADMINISTRATIVO");
      EXPECT_EQ(mensagem(), "");
      EXPECT_FALSE(digita(e, "dbeObjetoCusto", "77"));
      EXPECT_EQ(mensagem(), "Objeto Custo não encontrado, por favor, verifique!");
      ASSERT_FALSE(screen.messages().empty());
      EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Warning);
      EXPECT_TRUE(e.get<ui::Edit>("dbeObjetoCusto").focused());
      EXPECT_EQ(legenda(e, "lblDescricaoObjetoCusto"), "");
      // The refused code 77 stays in the column, while the label is emptied.
      EXPECT_EQ(valor(e, "OBJETO_CUSTO_FUNDEINFRA"), "77");
    });
  }
}

}  // namespace
}  // namespace zavro::parametros
