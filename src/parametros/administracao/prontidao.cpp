/*
 * Checks each company's stored parameters record without saving it. The list form's MainTable is
 * read again and one editor is made for the whole run. For each company, the editor kit's
 * code-field checks run, then the save's before-post handler, inside a transaction that is always
 * rolled back. Every refusal becomes a Pendencia; when its focus control is in the column
 * catalogue, it carries that field's caption and tab path. EditorDaVerificacao is declared before
 * Verificacao, which holds a reference to its editor, so the editor outlives it.
 */
#include "parametros/administracao/prontidao.h"

#include <algorithm>
#include <sstream>

#include "parametros/administracao/interacao_anotada.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/save/checks.h"
#include "parametros/save/save_context.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "session/global_library.h"

namespace zavro::parametros::administracao {

namespace {

// The editor made for the check, named by the library-wide reference while it lives
// (the save reads the editor's routines through it), released on every path.
class EditorDaVerificacao {
 public:
  explicit EditorDaVerificacao(TF_ParametrosVenda& lista)
      : editor_(ui::makeForm<TF_ParametrosVendaDetalhe>(lista)), anterior_(F_ParametrosVendaDetalhe) {
    F_ParametrosVendaDetalhe = editor_.get();
  }
  ~EditorDaVerificacao() { F_ParametrosVendaDetalhe = anterior_; }
  TF_ParametrosVendaDetalhe& operator*() const { return *editor_; }

 private:
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor_;
  TF_ParametrosVendaDetalhe* anterior_;
};

std::string junta(const std::vector<std::string>& abas) {
  // Reuses ColunaCatalogada's path formatting, so a refusal's own tab list reads like a catalogued
  // one.
  ColunaCatalogada c;
  c.abas = abas;
  return c.caminhoAbas();
}

class Verificacao {
 public:
  Verificacao(TF_ParametrosVenda& lista, TF_ParametrosVendaDetalhe& editor)
      : lista_(lista), editor_(editor), catalogo_(CatalogoColunas::doEditor(editor)) {}

  void empresa(int codigo, const std::string& razaoSocial) {
    // Resetting atual_ drops the previous company's fields. codigos runs before gravacao, so a
    // company's code findings come before its save findings.
    atual_ = Pendencia{};
    atual_.empresa = codigo;
    atual_.razaoSocial = razaoSocial;
    codigos();
    gravacao();
  }

  RelatorioProntidao relatorio;

 private:
  void anota(TipoRegra regra, const save::RecusaAnotada& recusa) {
    Pendencia p = atual_;
    p.regra = regra;
    p.mensagem = recusa.mensagem;
    p.controle = recusa.foco;
    // The refusal's own tab list is the default. A focus control found in the catalogue replaces
    // it with the field's caption and its catalogued path.
    p.aba = junta(recusa.abas);
    if (const ColunaCatalogada* c = recusa.foco.empty() ? nullptr : catalogo_.procuraControle(recusa.foco)) {
      p.campo = c->legenda;
      p.aba = c->caminhoAbas();
    }
    relatorio.pendencias.push_back(std::move(p));
  }

  // Every code field whose exit would refuse the stored code.
  void codigos() {
    for (const auto& campo : editor_.kit.codigos())
      if (const auto mensagem = editor_.kit.codigoDesconhecido(*campo))
        anota(TipoRegra::Codigo, {.mensagem = *mensagem, .abas = {}, .foco = std::string(campo->decl->edit)});
  }

  // The save's before-post on the stored row, in a transaction that is rolled back.
  void gravacao() {
    db::Connection& conexao = session::sessionConnection();
    db::Query& registro = lista_.MainTable;
    db::Query& observacao = lista_.Q_ObservacaoBloqueioDevolucao;
    observacao.close();
    observacao.open();
    conexao.startTransaction();
    save::AnotaRecusas anotadas;
    // Questions get Yes, so the save goes past its confirmations and reaches the later rules.
    InteracaoAnotada interacao(ui::MessageAnswer::Yes);  // the user who saves goes on
    try {
      // The scope ends with the try block, so the previous interaction is back before any handler,
      // the cancel or the rollback runs.
      ui::InteractionScope escopo(interacao);
      registro.edit();
      save::SaveContext contexto = lista_.saveContext();
      contexto.editor = nullptr;  // the stored record: no control selected, focused or read
      save::MainTableBeforePost(contexto);
    } catch (const db::Abort&) {
      // When AnotaRecusas noted no refusal, the refusal is built from the interaction's noted
      // boxes and the screen the save asked for.
      if (!anotadas.recusou) recusaDeCodigo(anotadas, interacao);
    } catch (const std::exception& e) {
      anota(TipoRegra::Gravacao, {.mensagem = e.what(), .abas = {}, .foco = {}});
    }
    // Cancel and rollback run on every path. The noted table refusals are appended after any code
    // refusal or exception text.
    registro.cancel();
    conexao.rollback();
    for (const save::RecusaAnotada& r : anotadas.recusas()) anota(TipoRegra::Gravacao, r);
  }

  // A rule written as code refused with its own box: its last warning or error, and
  // the tab and control it asked for.
  void recusaDeCodigo(const save::AnotaRecusas& anotadas, const InteracaoAnotada& interacao) {
    save::RecusaAnotada r = anotadas.telaPedida;
    r.mensagem = interacao.ultimaRecusa();
    if (r.mensagem.empty()) r.mensagem = "Gravação interrompida sem mensagem.";
    anota(TipoRegra::Gravacao, r);
  }

  TF_ParametrosVenda& lista_;
  TF_ParametrosVendaDetalhe& editor_;
  CatalogoColunas catalogo_;
  Pendencia atual_;
};

}  // namespace

const char* nomeRegra(TipoRegra regra) {
  // Any value other than Codigo reads as "Gravação".
  return regra == TipoRegra::Codigo ? "Código" : "Gravação";
}

std::vector<int> RelatorioProntidao::empresasReprovadas() const {
  std::vector<int> reprovadas;
  // Each company appears once, in order of its first finding: findings for 3, 3, 7 give {3, 7}.
  for (const Pendencia& p : pendencias)
    if (std::find(reprovadas.begin(), reprovadas.end(), p.empresa) == reprovadas.end())
      reprovadas.push_back(p.empresa);
  return reprovadas;
}

RelatorioProntidao verificaProntidao(TF_ParametrosVenda& lista) {
  db::Query& registros = lista.MainTable;
  std::vector<std::pair<int, std::string>> empresas;
  // The current company is read before the close. It stays null when the list was closed or empty,
  // and then no row is restored at the end.
  const db::Variant atual = !registros.active() || registros.isEmpty()
                                ? db::Variant{}
                                : registros.fieldByName("CODIGO_EMPRESA").value();
  // The records as stored now, not as the list read them.
  registros.close();
  registros.open();
  // The companies are gathered first because locate, below, moves the same cursor this loop walks.
  for (registros.first(); !registros.eof(); registros.next())
    empresas.emplace_back(registros.fieldByName("CODIGO_EMPRESA").asInteger(),
                          registros.fieldByName("RAZAO_SOCIAL").asString());

  EditorDaVerificacao editor(lista);
  Verificacao verificacao(lista, *editor);
  for (const auto& [codigo, razaoSocial] : empresas) {
    // Makes the company's record current, so the edit in gravacao works on it.
    registros.locate("CODIGO_EMPRESA", db::Variant(codigo));
    // Every company is listed, even one with no findings, so empresas.size() counts all the
    // companies checked.
    verificacao.relatorio.empresas.push_back(codigo);
    verificacao.empresa(codigo, razaoSocial);
  }
  if (!atual.isNull()) registros.locate("CODIGO_EMPRESA", atual);
  // Moved out because verificacao ends at the return.
  return std::move(verificacao.relatorio);
}

std::string textoRelatorio(const RelatorioProntidao& relatorio) {
  std::ostringstream texto;
  for (const Pendencia& p : relatorio.pendencias)
    texto << "Empresa " << p.empresa << " - " << p.razaoSocial << " | " << nomeRegra(p.regra) << " | "
          << (p.aba.empty() ? "-" : p.aba) << " | " << (p.campo.empty() ? "-" : p.campo) << " | "
          << p.mensagem << "\n";
  // With 5 companies checked and findings for 2 of them, this reads "Empresas verificadas: 5; com
  // pendências: 2.".
  texto << "Empresas verificadas: " << relatorio.empresas.size()
        << "; com pendências: " << relatorio.empresasReprovadas().size() << ".\n";
  return texto.str();
}

}  // namespace zavro::parametros::administracao
