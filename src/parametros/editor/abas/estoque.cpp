#include "parametros/editor/abas/estoque.h"

#include "platform/ui/check_box.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr Controle kControles[] = {
    {.tipo = Tipo::Grupo, .nome = "grpCotaEstoque", .legenda = "Cota de Estoque Comercial"},
    {.tipo = Tipo::Radio,
     .nome = "rgSegmentarCota",
     .legenda = "Segmentar Cota",
     .coluna = "COTA_ESTOQUE_SEGMENTAR",
     .pai = "grpCotaEstoque",
     .itens = "Produto|Setor Venda|Região de Venda",
     .valores = "P|S|R",
     .colunas = 3},
    {.tipo = Tipo::Radio,
     .nome = "rgValidarCota",
     .legenda = "Validar Cota",
     .coluna = "TIPO_VALIDACAO_COTA",
     .pai = "grpCotaEstoque",
     .itens = "Última Cota Informada|Cota do Dia",
     .valores = "U|D",
     .colunas = 2},
    {.tipo = Tipo::Check,
     .nome = "ckbDeduzirPedidosEmCarteiraCotaDia",
     .legenda = "Deduzir Pedidos em Carteia da cota do Dia",
     .coluna = "DEDUZIR_PED_CARTEIRA_COTA_DIA",
     .pai = "grpCotaEstoque"},
    {.tipo = Tipo::Edit,
     .nome = "edtQtdeConsultaInicial",
     .rotulo = "Quantidade Sob Consulta",
     .coluna = "QTDE_INICIAL_SOB_CONSULTA",
     .pai = "grpCotaEstoque",
     .largura = 80},
    {.tipo = Tipo::Edit,
     .nome = "edtQtdeSobConsultaFinal",
     .rotulo = "a",
     .coluna = "QTDE_FINAL_SOB_CONSULTA",
     .pai = "grpCotaEstoque",
     .largura = 80,
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "ckbDescontarCotaQtdReservada",
     .legenda = "Descontar da Cota quantidades reservadas em Campanhas",
     .coluna = "FIFO_DESCONTAR_QTD_RESERVADA",
     .pai = "grpCotaEstoque"},
    {.tipo = Tipo::Check,
     .nome = "ckbUtilizaEstoqueReservado",
     .legenda = "Utiliza Estoque Reservado",
     .coluna = "UTILIZA_ESTOQUE_RESERVADO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBoxEstoqueNegativo",
     .legenda = "Não permitir incluir itens de pedido com saldo de estoque negativo",
     .coluna = "SALDO_ESTOQUE_PEDIDO"},
};

// Shown: only the enabled state; the unchecking is the click's (ckbUtilizaEstoqueReservadoClick).
constexpr Regra kRegras[] = {
    {.gatilho = "ckbUtilizaEstoqueReservado",
     .alvos = "DBCheckBoxEstoqueNegativo",
     .passo = Passo::HabilitaEstoqueNegativo},
};

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaEstoque>(editor);
}

}  // namespace

extern const RegistroAba aba_estoque;
const RegistroAba aba_estoque{.ordem = 20, .folha = "tabEstoqueCentralizado", .cria = &cria};

AbaEstoque::AbaEstoque(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
  editor.kit.cria(editor.sheet("tabEstoqueCentralizado"), kControles);
  editor.get<ui::CheckBox>("ckbDeduzirPedidosEmCarteiraCotaDia").setHint("Deduzir dos pedidos em carteira");
  editor.get<ui::CheckBox>("ckbUtilizaEstoqueReservado").onClick = [this](ui::Component&) {
    ckbUtilizaEstoqueReservadoClick();
  };
  editor.kit.regras(kRegras);
}

void AbaEstoque::ckbUtilizaEstoqueReservadoClick() {
  const auto& reservado = editor_.get<ui::CheckBox>("ckbUtilizaEstoqueReservado");
  // A value loaded into the box is no click: only the user's change unchecks.
  if (reservado.checked() || !editor_.kit.cliqueDoUsuario(reservado)) return;
  db::Field& negativo = editor_.kit.registro().fieldByName("SALDO_ESTOQUE_PEDIDO");
  if (!negativo.isNull() && negativo.asFloat() == 0) return;
  editor_.kit.registroEmEdicao().fieldByName("SALDO_ESTOQUE_PEDIDO").setValue(db::Variant(0.0));
}

}  // namespace zavro::parametros
