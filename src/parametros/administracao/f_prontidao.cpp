/*
 * Shows a readiness report read-only: a bold summary line above a text grid with one row per
 * finding. "Abrir", or a double click, stores the chosen finding in escolhida and closes the form
 * with Ok. Grid rows are built in the same order as relatorio_.pendencias, so the index of a grid
 * row picks its finding directly.
 */
#include "parametros/administracao/f_prontidao.h"

#include <string>

namespace zavro::parametros::administracao {

namespace {

constexpr ColunaTexto kColunas[] = {
    {"EMPRESA", "Empresa", 60}, {"RAZAO_SOCIAL", "Razão Social", 200},
    {"REGRA", "Regra", 70},     {"ABA", "Aba", 180},
    {"CAMPO", "Campo", 160},    {"MENSAGEM", "Mensagem", 420},
};

// For example, 3 findings in 2 of 10 companies gives "3 pendência(s) em 2 de 10 empresas
// verificadas.".
std::string resumo(const RelatorioProntidao& r) {
  if (r.aprovado())
    return "Nenhuma pendência encontrada nas " + std::to_string(r.empresas.size()) + " empresas verificadas.";
  return std::to_string(r.pendencias.size()) + " pendência(s) em " +
         std::to_string(r.empresasReprovadas().size()) + " de " + std::to_string(r.empresas.size()) +
         " empresas verificadas.";
}

}  // namespace

TF_ProntidaoParametros::TF_ProntidaoParametros(RelatorioProntidao relatorio)
    : TCF_Single_FormXE("TF_ProntidaoParametros", "F_ProntidaoParametros"),
      B_Abrir(forms::addToolButton(*this, ToolBar1(), {"B_Abrir", "&Abrir", "Abrir a empresa no campo"})),
      lblResumo(make<ui::Label>(this, "lblResumo")),
      grdPendencias(*this, *this, "grdPendencias", kColunas),
      relatorio_(std::move(relatorio)) {
  setCaption("Verificação dos Parâmetros");
  setSize(1000, 480);
  ToolBar1().moveToFront(B_Abrir);
  lblResumo.setAlign(ui::Align::Top);
  lblResumo.setFontBold(true);
  lblResumo.setCaption(resumo(relatorio_));
  std::vector<std::vector<std::string>> linhas;
  for (const Pendencia& p : relatorio_.pendencias)
    linhas.push_back(
        {std::to_string(p.empresa), p.razaoSocial, nomeRegra(p.regra), p.aba, p.campo, p.mensagem});
  grdPendencias.preenche(linhas);
  // With no findings there is nothing to open.
  B_Abrir.setEnabled(!relatorio_.aprovado());
  B_Abrir.onClick = [this](ui::Component&) { B_AbrirClick(); };
  grdPendencias.grade.onDblClick = [this](ui::Component&) { B_AbrirClick(); };
}

TF_ProntidaoParametros::~TF_ProntidaoParametros() {
  releaseComponents();
}

void TF_ProntidaoParametros::B_AbrirClick() {
  const int linha = grdPendencias.linhaAtual();
  // With no current row (-1) or an index past the findings, escolhida stays empty and the form
  // stays open.
  if (linha < 0 || linha >= static_cast<int>(relatorio_.pendencias.size())) return;
  escolhida = relatorio_.pendencias[linha];
  setModalResult(ui::ModalResult::Ok);
}

}  // namespace zavro::parametros::administracao
