#include "parametros/editor/abas/certificado.h"

#include "parametros/editor/dialogos.h"
#include "parametros/editor/kit/kit.h"
#include "platform/ui/containers.h"
#include "platform/ui/keys.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr Controle kImpressao[] = {
    {.tipo = Tipo::Grupo, .nome = "GroupBox16", .legenda = "Parâmetros de Impressão"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit65",
     .rotulo = "Série Certificado",
     .coluna = "SERIE_CERTIFICADO",
     .pai = "GroupBox16"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit66",
     .rotulo = "Graus",
     .coluna = "GRAUS_CERTIFICADO",
     .pai = "GroupBox16"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit67",
     .rotulo = "Nº de Vias",
     .coluna = "VIAS_CERTIFICADO",
     .pai = "GroupBox16"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox48",
     .legenda = "Informar número SIF",
     .coluna = "INFORMAR_NUMERO_SIF",
     .pai = "GroupBox16"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox53",
     .legenda = "Imprimir Data Produção / Validade Separada por Tipo de Conservação",
     .coluna = "IMP_DT_PROD_VAL_TP_CONSERVACAO",
     .pai = "GroupBox16"},
};

struct ItemMenu {
  const char* nome;
  const char* legenda;
  const char* atalho;
  const char* botao;
};

constexpr ItemMenu kMenu[] = {
    {"MenuItem1", "Ad&iciona", "Ins", "b_AdicionaObs"},
    {"MenuItem2", "Modi&fica", "Enter", "b_ModificaObs"},
    {"MenuItem3", "Excl&ui", "Ctrl+Del", "b_ExcluiObs"},
};

constexpr const char* kCertificados = "Q_Certificado_Inspecao";

ui::GroupBox& observacoes(TF_ParametrosVendaDetalhe& editor) {
  auto& grupo = editor.make<ui::GroupBox>(&editor.sheet("TabSheet10"), "GroupBox2");
  grupo.setCaption("Observações");
  grupo.setAlign(ui::Align::Client);
  return grupo;
}

ui::Panel& painelBotoes(TF_ParametrosVendaDetalhe& editor) {
  auto& painel = editor.make<ui::Panel>(&editor.get<ui::GroupBox>("GroupBox2"), "Panel7");
  painel.setAlign(ui::Align::Right);
  return painel;
}

ui::SpeedButton& botao(TF_ParametrosVendaDetalhe& editor, const char* nome, const char* legenda) {
  auto& b = editor.make<ui::SpeedButton>(&editor.get<ui::Panel>("Panel7"), nome);
  b.setCaption(legenda);
  return b;
}

ui::DbGrid& grade(TF_ParametrosVendaDetalhe& editor, ui::GroupBox& grupo) {
  auto& g = editor.make<ui::DbGrid>(&grupo, "DBGrid3");
  g.setAlign(ui::Align::Client);
  g.setReadOnly(true);
  g.rowSelect = true;
  g.setColumns({{.fieldName = "ID_PARAMETROS_OBS_CERTIFICADO", .title = "Código"},
                {.fieldName = "OBSERVACAO_GERAL", .title = "Observação Geral"},
                {.fieldName = "OBSERVACAO_CORPO", .title = "Observação Corpo"}});
  return g;
}

std::unique_ptr<Aba> criaAbaCertificado(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaCertificado>(editor);
}

}  // namespace

extern const RegistroAba aba_certificado;
const RegistroAba aba_certificado{.ordem = 100, .folha = "TabSheet10", .cria = &criaAbaCertificado};

AbaCertificado::AbaCertificado(TF_ParametrosVendaDetalhe& editor)
    : DBGrid3(grade(editor, observacoes(editor))),
      b_AdicionaObs((painelBotoes(editor), botao(editor, "b_AdicionaObs", "Adiciona"))),
      b_ModificaObs(botao(editor, "b_ModificaObs", "Modifica")),
      b_ExcluiObs(botao(editor, "b_ExcluiObs", "Exclui")),
      PopupMenu4(editor.make<ui::PopupMenu>("PopupMenu4")),
      editor_(editor) {
  editor.kit.cria(editor.sheet("TabSheet10"), kImpressao);
  editor.get<ui::GroupBox>("GroupBox16").setAlign(ui::Align::Bottom);

  for (const ItemMenu& item : kMenu) {
    auto& menuItem =
        editor.make<ui::MenuItem>(PopupMenu4, item.nome, item.legenda, *ui::parseShortCut(item.atalho));
    menuItem.onClick = [&editor, botao = item.botao](ui::Component&) {
      auto& b = editor.get<ui::SpeedButton>(botao);
      if (b.effectivelyEnabled()) b.click();
    };
  }
  DBGrid3.setPopupMenu(&PopupMenu4);
  DBGrid3.onDblClick = [this](ui::Component&) { b_ModificaObs.click(); };
  DBGrid3.onTitleClick = [this](ui::DbGrid& g, const ui::DbGridColumn& coluna) {
    editor_.CliqueTitulo(g, coluna);
  };
  b_AdicionaObs.onClick = [this](ui::Component&) { b_AdicionaObsClick(); };
  b_ModificaObs.onClick = [this](ui::Component&) { b_ModificaObsClick(); };
  b_ExcluiObs.onClick = [this](ui::Component&) { b_ExcluiObsClick(); };

  // The frame has reopened the observations of the record's company by then.
  editor.passos.registra(Passo::UtilizaAbatimentoTituloClick, [this] {
    ligaGrade();
    habilitaBotoes();
  });
}

void AbaCertificado::ligaGrade() {
  if (!DBGrid3.dataSource()) DBGrid3.setDataSource(&editor_.fonte(kCertificados));
}

void AbaCertificado::habilitaBotoes() {
  const bool altera = !editor_.SomenteLeitura();
  b_AdicionaObs.setEnabled(altera);
  b_ExcluiObs.setEnabled(altera);
}

// A record still being inserted is saved first; a refused save adds nothing.
void AbaCertificado::b_AdicionaObsClick() {
  editor_.dialogos().NovoCertificado();
}
void AbaCertificado::b_ModificaObsClick() {
  editor_.dialogos().AlteraCertificado();
}
void AbaCertificado::b_ExcluiObsClick() {
  editor_.dialogos().ExcluiCertificado();
}

}  // namespace zavro::parametros
