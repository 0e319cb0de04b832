// The additional-data history dialog through the editor's routine
// "MostraHistoricoDadosAdicionais": the company's earlier versions of the DANFE
// text, newest first; the chosen one replaces the record's text, unsaved until the
// record is saved.

#include <gtest/gtest.h>

#include "dialogs/dialogs_fixture.h"
#include "parametros/dialogs/f_detalhe_historico_dados_adicionais.h"
#include "platform/ui/edits.h"

namespace zavro::parametros {
namespace {

// The class name that the modal handler matches the history dialog by.
constexpr const char* kHistorico = "TF_ParametrosVendaDetalheHistoricoDadosAdicionais";
// The demo's two versions of company 1, newest first.
constexpr const char* kNova =
    "Estabelecimento sob inspeção federal - SIF 1234. <inicio_trecho_consumidor_final>Conservar resfriado "
    "entre "
    "0 e 4 graus.<final_trecho_consumidor_final>";
// The older version is the newer one without its consumer-end section.
constexpr const char* kAntiga = "Estabelecimento sob inspeção federal - SIF 1234.";

// The record's text is read in two places: stored, through the admin session, and unsaved, through
// the list form's MainTable field.
class HistoricoTest : public testing::DialogsTest {
 protected:
  void noHistorico(std::function<void(TF_ParametrosVendaDetalheHistoricoDadosAdicionais&)> drive) {
    noDialogo<TF_ParametrosVendaDetalheHistoricoDadosAdicionais>(kHistorico, std::move(drive));
  }
  std::string gravado(int empresa) {
    return stored("SELECT DADOS_ADICIONAIS_DANFE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = " +
                  std::to_string(empresa));
  }
  // The list form's MainTable is the dataset that holds the record the editor was opened on. Its
  // field shows the unsaved text.
  db::Field& texto() { return lista->MainTable.fieldByName("DADOS_ADICIONAIS_DANFE"); }
};

// B_Novo is hidden and B_Grava is captioned for returning a version. There are three columns and
// two rows, newest first, with the newest saved by GERENTE.
TEST_F(HistoricoTest, ListsTheCompanysVersionsNewestFirstWithTheReturnButton) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    bool mostrado = false;
    noHistorico([&](TF_ParametrosVendaDetalheHistoricoDadosAdicionais& d) {
      mostrado = true;
      EXPECT_FALSE(d.B_Novo.visible());
      EXPECT_EQ(d.B_Grava.caption(), "&Retornar Observação para o Valor Selecionado");
      std::vector<std::string> captions;
      for (const ui::GridColumn* column : d.cxGrid1.columns()) captions.push_back(column->caption);
      EXPECT_EQ(captions, (std::vector<std::string>{"Usuário", "Data Alteração", "Versão Anterior"}));
      ASSERT_EQ(d.cxGrid1.rowCount(), 2);
      EXPECT_EQ(d.cxGrid1.cellText(0, "VERSAO"), kNova);
      EXPECT_EQ(d.cxGrid1.cellText(1, "VERSAO"), kAntiga);
      EXPECT_EQ(d.cxGrid1.cellText(0, "USUARIO"), "GERENTE");
      EXPECT_TRUE(ui::user::click(d.B_Sair));
    });
    ui::dispatchEvent([&] { e.dialogos().MostraHistoricoDadosAdicionais(); });
    EXPECT_TRUE(mostrado);
  });
  EXPECT_TRUE(textosMostrados().empty());
}

// How the user leaves the dialog, and which text the record then holds.
struct Saida {
  const char* nome;
  int linha;             // selected row before leaving
  const char* acao;      // "grava", "duplo" (double click on the grid), "sair"
  const char* esperado;  // nullptr: the record's text is unchanged
};

class HistoricoSaida : public HistoricoTest, public ::testing::WithParamInterface<Saida> {};

// Each parameter selects a row and leaves the dialog one way. The record's field then holds the
// expected text, but the database keeps what it had before.
TEST_P(HistoricoSaida, ReturnsTheChosenVersionIntoTheRecordUnsaved) {
  const Saida& s = GetParam();
  // Read before the editor opens. It is the expected text for "sair" and for the stored value at
  // the end.
  const std::string antes = gravado(1);
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    noHistorico([&](TF_ParametrosVendaDetalheHistoricoDadosAdicionais& d) {
      EXPECT_TRUE(ui::user::selectRow(d.cxGrid1, s.linha));
      // Only one branch runs. An unknown `acao` leaves `ok` false and fails the check.
      const std::string acao = s.acao;
      bool ok = false;
      if (acao == "grava") ok = ui::user::click(d.B_Grava);
      if (acao == "duplo") ok = ui::user::doubleClick(d.cxGrid1);
      if (acao == "sair") ok = ui::user::click(d.B_Sair);
      EXPECT_TRUE(ok) << acao;
      EXPECT_FALSE(d.isShowing());
    });
    ui::dispatchEvent([&] { e.dialogos().MostraHistoricoDadosAdicionais(); });
    // Grava and a double click put the selected version into the field and leave MainTable
    // editing. Sair leaves both as they were.
    EXPECT_EQ(texto().asString(), s.esperado ? s.esperado : antes);
    if (s.esperado) {
      EXPECT_TRUE(lista->MainTable.isEditing());
    }
  });
  // naEdicao closes the editor and discards the record's change, so the returned version never
  // reaches the table.
  EXPECT_EQ(gravado(1), antes) << "nothing is stored until the record is saved";
}

// Row 0 holds kNova and row 1 holds kAntiga, as the listing test checks.
INSTANTIATE_TEST_SUITE_P(Saidas, HistoricoSaida,
                         ::testing::Values(Saida{"RetornaAMaisAntiga", 1, "grava", kAntiga},
                                           Saida{"DuploCliqueNaMaisNova", 0, "duplo", kNova},
                                           Saida{"SairNaoMuda", 1, "sair", nullptr}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(HistoricoTest, TheVersionGoesThroughTheMemoWhenTheInvoicingTabHasMadeIt) {
  naEdicao(1, [&](TF_ParametrosVendaDetalhe& e) {
    // The invoicing tab's memo on the record's text.
    auto& memo = e.make<ui::Memo>(&e.sheet("TabSheet5"), "mmDados", "TDBMemo");
    memo.bind(&e.record(), "DADOS_ADICIONAIS_DANFE");
    noHistorico([&](TF_ParametrosVendaDetalheHistoricoDadosAdicionais& d) {
      EXPECT_TRUE(ui::user::selectRow(d.cxGrid1, 1));
      EXPECT_TRUE(ui::user::click(d.B_Grava));
    });
    ui::dispatchEvent([&] { e.dialogos().MostraHistoricoDadosAdicionais(); });
    EXPECT_EQ(memo.text(), kAntiga);
    EXPECT_EQ(texto().asString(), kAntiga);
  });
}

// Company 2 has no history, so the grid is empty. B_Grava with no row still closes the dialog, and
// the text stays as it was.
TEST_F(HistoricoTest, ACompanyWithoutHistoryKeepsItsText) {
  naEdicao(2, [&](TF_ParametrosVendaDetalhe& e) {
    const std::string antes = texto().asString();
    noHistorico([&](TF_ParametrosVendaDetalheHistoricoDadosAdicionais& d) {
      EXPECT_EQ(d.cxGrid1.rowCount(), 0);
      EXPECT_TRUE(ui::user::click(d.B_Grava));
      EXPECT_FALSE(d.isShowing());
    });
    ui::dispatchEvent([&] { e.dialogos().MostraHistoricoDadosAdicionais(); });
    EXPECT_EQ(texto().asString(), antes);
  });
  EXPECT_TRUE(textosMostrados().empty());
}

}  // namespace
}  // namespace zavro::parametros
