#pragma once
// The rows a tab declares: its controls, code fields, enable rules, child lists
// and hour edits, as constant data next to the tab's handlers. The kit (kit.h)
// makes and wires them. Lists inside a row ("Sim|Não", "COL_A|COL_B") are
// separated by "|".
//
// Binds. Statements of lookups, descriptions and lists name their values as
// binds, never as text: a bind named after a column of the record takes that
// column's value (":CODIGO_EMPRESA" is the record's company); ":EMPRESA_SESSAO"
// takes the session's company, ":USUARIO_SESSAO" the session's database user.

#include <optional>
#include <string_view>

#include "parametros/editor/kit/passos.h"

namespace zavro::db {
class Variant;
}

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

namespace kit {

enum class Icone { Aviso, Erro, Informacao, Confirmacao };

// ---- controls

enum class Tipo {
  Check,   // bound check box (`valores`: checked|unchecked, "1|0" when empty)
  Radio,   // bound radio group (`itens`, `valores`, `colunas`)
  Edit,    // bound edit (`mascara`, `formato`, `unidade`)
  Memo,    // bound memo
  Spin,    // bound spin edit of a whole number: typed, or stepped by Up and Down
  Lookup,  // bound lookup combo listing an editor query (`lista`: query|key|list column)
  Rotulo,  // a fixed label (`legenda`), or with `coluna` a label showing that column
  Grupo,   // a group box holding the rows that name it as `pai`
  Painel,  // a plain panel, likewise
  Codigo,  // the code field of the same name (its row of the tab's Codigo table)
  Hora,    // the hour edit of the same name (its row of the tab's Hora table)
  Botao,   // a speed button (its handler is the tab's own)
};

struct Controle {
  Tipo tipo;
  std::string_view nome;
  std::string_view legenda;  // own caption (check box, group box, label)
  std::string_view rotulo;   // a label made before the control ("" none), named "LBL_" + nome
  std::string_view coluna;   // bound column of the record
  std::string_view pai;      // container declared earlier ("" for the sheet)
  std::string_view itens;
  std::string_view valores;
  std::string_view mascara;
  std::string_view formato;  // display format
  std::string_view unidade;  // a label after the control ("%", "Dias"), named "LBL_" + nome + "_Unidade"
  std::string_view lista;    // lookup combo: "Q_Lista|KEY|LIST_COLUMN"
  std::string_view
      padrao;       // radio group: the value shown while the column is empty (stored only when chosen)
  int colunas = 0;  // radio group columns
  int largura = 0;
  int tamanhoMaximo = 0;      // edit: the most characters it takes (0: no limit)
  bool mesmaLinha = false;    // laid out beside the previous control
  bool desabilitado = false;  // starts disabled, with the button-face colour
  bool somenteLeitura = false;
  bool senha = false;            // an edit showing "*" for each character (copy and cut are off)
  bool tamanhoDaColuna = false;  // an edit taking at most as many characters as its column holds
};

// ---- code fields

// Lookup dialog operators, as its operator list orders them.
enum class Operador { Iniciado = 1, Finalizado = 2, Contendo = 3 };

// What is cleared before a refusal is shown.
enum class Limpa { Nada, Descricao, CodigoEDescricao, Chave, DescricaoEChave };

// A refusal: its message (where "%s" stands for the typed code and "%d" for the
// description read), icon, what it
// clears, and whether it aborts (the focus stays in the edit) or only warns and
// puts the focus back.
struct Recusa {
  std::string_view texto;   // "" for none
  std::string_view rotulo;  // a label of the editor whose caption replaces "%r" in the text
  Icone icone = Icone::Aviso;
  Limpa limpa = Limpa::Nada;
  bool abortaSaida = true;
  bool devolveFoco = true;  // without aborting: the focus goes back to the edit (else it moves on)
};

// What the exit does with an empty code.
enum class Vazio {
  LimpaDescricao,  // clears the description (and the stored key)
  Ignora,          // nothing
  Executa,         // runs the read and the check as for any code
  TextoFixo,       // writes `textoVazio` as the description
  LimpaTudo,       // clears the description (and the stored key) and the code itself (a 0 becomes empty)
};

// What a check after a successful read sees.
struct Leitura {
  TF_ParametrosVendaDetalhe& editor;
  const db::Variant& codigo;
  const db::Variant& descricao;
};

struct Codigo {
  std::string_view edit;
  std::string_view botao;
  std::string_view rotuloDescricao;  // the description label ("" none)
  std::string_view coluna;           // the code column
  std::string_view colunaDescricao;  // "" : the label shows the description without a column
  // The lookup dialog: its statement, the result column, the default search column and operator.
  std::string_view sql;
  int colunaResultado = 1;
  int colunaPesquisa = 2;
  Operador operador = Operador::Iniciado;
  std::string_view ordem;
  // The description: `valor` of `tabela` whose `chave` is the code, and `condicao`.
  std::string_view tabela;
  std::string_view valor;
  std::string_view chave;
  std::string_view condicao;
  // A second column written from the same row (a stored key): `colunaChave` := `valorChave`.
  std::string_view colunaChave;
  std::string_view valorChave;
  Vazio vazio = Vazio::LimpaDescricao;
  bool zeroVazio = false;  // a code 0 counts as empty
  std::string_view textoVazio;
  Recusa desconhecido;  // an unknown code
  // A check after a successful read (entity active, layout active...): false refuses with
  // `recusaVerificacao`.
  bool (*verifica)(const Leitura&) = nullptr;
  Recusa recusaVerificacao;
  // A check that chooses its refusal text ("" accepts), refused as `recusaVerificacao` says.
  std::string_view (*motivoRecusa)(const Leitura&) = nullptr;
  bool soEmEdicao = false;        // the exit acts only while the record is being edited or inserted
  bool focaNaPesquisa = true;     // the lookup button puts the focus in the edit first
  bool editaAoPesquisar = false;  // the lookup button puts the record into edit before the dialog opens
};

// ---- enable and visibility rules

enum class Efeito {
  Habilita,        // enabled
  SomenteLeitura,  // read-only while off
  Visivel,         // visible
};
enum class Cores { Nenhuma, BrancoCinza, JanelaCinza, JanelaMenu };

// When the columns of a rule are cleared as it switches its targets off.
enum class Limpeza {
  NaEdicao,         // only while the record is being edited or inserted
  NoClique,         // only when the user changed the trigger control (it has the focus)
  TambemAoMostrar,  // also when the editor is shown
  // while the record is being edited or inserted, the show included
  NaEdicaoTambemAoMostrar,
};

struct Regra {
  // A check box, radio group or vertical-grid row of the editor, or, with `porColuna`, a column of the
  // record.
  std::string_view gatilho;
  bool porColuna = false;
  // The trigger is "on" when its value is one of these ("1" for a checked box).
  std::string_view ligado = "1";
  bool inverso = false;  // the targets follow "off"
  std::string_view alvos;
  // Only switches the targets off: the opposite change leaves them as they are
  // (checking the trigger disables a neighbour that only its own rule enables).
  bool soDesliga = false;
  Efeito efeito = Efeito::Habilita;
  Cores cores = Cores::Nenhuma;
  std::string_view limpa;  // columns cleared when the targets switch off
  Limpeza quando = Limpeza::NaEdicao;
  // The show step under which the rule also runs (and which runs it alone).
  std::optional<Passo> passo;
};

// ---- queries of the editor

// A query a tab gives the editor. The frame (re)opens it by name at its step of the
// show, binding `parametroEmpresa` to the record's company; the tab's handlers use it.
struct Consulta {
  std::string_view nome;
  std::string_view sql;
  std::string_view tabela;       // updated table ("" : read only)
  std::string_view chave;        // key columns "A|B"
  std::string_view naoGravadas;  // joined columns kept out of writes
  std::string_view parametroEmpresa;
  bool cachedUpdates = true;
};

// ---- child lists with add and remove

struct Lista {
  Consulta consulta;           // the editor query holding the rows (one key column)
  std::string_view sequencia;  // the key's sequence
  std::string_view iniciais;   // after-insert values "COLUMN=value|..." besides key and company
  // Controls: a group box with its caption, an add and a remove button, a grid of `colunas`
  // ("COLUMN=Title|...").
  std::string_view grupo;
  std::string_view legendaGrupo;
  std::string_view adiciona;
  std::string_view exclui;
  std::string_view grade;
  std::string_view colunas;
  // Adding: the lookup whose choice (column `colunaResultado`) goes into `colunaEscolha`.
  std::string_view pesquisa;
  int colunaResultado = 1;
  int colunaPesquisa = 1;
  Operador operador = Operador::Iniciado;
  std::string_view colunaEscolha;
  std::string_view duplicado;  // refused when the choice is already listed ("" : no check)
  // Columns typed in place in the grid ("A|B"; "" : none): a posted row is applied at
  // once; the grid is read-only for a user without update rights.
  std::string_view editaveis;
  // Removing: the question asked first.
  std::string_view pergunta = "Deseja excluir registro?";
  Icone iconePergunta = Icone::Aviso;
};

// ---- vertical-grid rows and their dependency rules

enum class TipoLinha {
  Categoria,
  Texto,
  Alterna,
  Radio,
  Spin,
  Numero,
  Data,
  Hora,
  Lista,
  ListaConsulta,
  Botao
};

struct LinhaGrade {
  std::string_view nome;
  std::string_view categoria;  // the category row above it ("" : top level), declared earlier
  TipoLinha tipo = TipoLinha::Texto;
  std::string_view legenda;
  std::string_view coluna;
  std::string_view itens;         // radio and list rows: captions; toggles: "checked|unchecked" values
  std::string_view valores;       // radio and list rows: stored values
  std::string_view lista;         // lookup-list rows: "Q_Lista|KEY|LIST_COLUMN"
  std::string_view formato;       // display format
  std::string_view legendaBotao;  // the caption of the row's button ("" : the plain "…")
  bool recolhida = false;         // a category collapsed at start
  bool somenteLeitura = false;
};

// How a vertical grid looks: the width of its row headers and the names of the
// styles of its editable and read-only rows (content and header).
struct AparenciaGrade {
  int larguraCabecalho = 0;  // pixels; 0 : the grid's default
  std::string_view conteudoEditavel;
  std::string_view cabecalhoEditavel;
  std::string_view conteudoSomenteLeitura;
  std::string_view cabecalhoSomenteLeitura;
};

// What a controller row does to its dependent rows.
enum class AcaoDependencia {
  Editavel,    // editable while on; a change to off clears them (never the show)
  Visivel,     // editable while on, never cleared
  OcultaZera,  // visible while on; hidden while off, and set to 0 when a change turns it off
  Botao,       // the rows' buttons enabled while on
  Define,      // the rows' columns set to 1 while on and 0 while off (on a change only)
};

struct Dependencia {
  std::string_view controlador;   // the row whose value decides
  std::string_view ligado = "1";  // "on" values; with `diferenteDeZero`, any value but 0 and empty
  bool diferenteDeZero = false;
  bool inverso = false;  // "on" is any value not listed in `ligado`
  std::string_view dependentes;
  AcaoDependencia acao = AcaoDependencia::Editavel;
  std::optional<Passo> passo;      // the show step that also applies it
  std::string_view tambemAoMudar;  // other rows whose change also applies it
  bool somenteEdicao = false;      // Editavel/Visivel: only the editing option and style switch
  bool exigeAlteracao = false;     // Botao: the buttons also need update rights (they save the record)
};

// ---- ledger accounts and their cost objects

// The accounts a record may name: active, visible to finance, without child accounts,
// of the record's company or of its head office (ZAVRO_FIS.FILIAL); the account is
// stored by its number. The lookup offers "Descrição" and "Conta" (result column 2);
// the condition reads an account's description by `CONTA` with the same rules.
inline constexpr std::string_view kContasDaEmpresaSql =
    "SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" FROM ZAVRO_FIS.CONTA_CONTABIL CC WHERE CC.ATIVA = "
    "1 "
    "AND CC.VISIVEL_FINANCEIRO = 1 AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR (CODIGO_EMPRESA IN (SELECT "
    "E.CODIGO_EMPRESA FROM ZAVRO_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))) AND "
    "ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
inline constexpr std::string_view kCondicaoContaDaEmpresa =
    "ATIVA = 1 AND VISIVEL_FINANCEIRO = 1 AND ((CODIGO_EMPRESA = :CODIGO_EMPRESA) OR (CODIGO_EMPRESA IN "
    "(SELECT "
    "E.CODIGO_EMPRESA FROM ZAVRO_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))) AND "
    "ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0";

// Appended to a cost-object list ("O"): only the cost objects linked to the account
// whose key is bound as :CODIGO_CONTA_CONTABIL.
inline constexpr std::string_view kRestricaoObjetoCusto =
    " AND EXISTS (SELECT 1 FROM zavro_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = "
    "o.codigo_objeto_custo AND co.codigo_conta_contabil = :CODIGO_CONTA_CONTABIL)";

// A cost object chosen for the account of another column. Its edit, button and
// description come from its row of the tab's Codigo table, whose `sql` lists the
// active cost objects as "O" ("Descrição", "Código"; result column 2). Under the
// unified chart of accounts an account with a cost centre and linked cost objects
// offers and accepts only those: the lookup is restricted; the exit refuses another
// one once the editor is ready (a choice from the restricted list is not checked again).
struct ObjetoCusto {
  std::string_view edit;         // the cost object's code field
  std::string_view colunaConta;  // the record's account number
  std::string_view semConta;     // the lookup refused while the account is empty ("" : it opens)
  // The exit's refusal of a cost object found without a description ("" : the blank label is shown).
  std::string_view semDescricao;
};

// ---- folder choosers

// A button that chooses a folder for a column, shown by a read-only edit beside it.
struct Pasta {
  std::string_view botao;
  std::string_view edit;
  std::string_view coluna;
};

// ---- hour edits ("!90:00;1;_")

struct Hora {
  std::string_view edit;
  std::string_view colunaTexto;  // "hh:mm" text the edit shows
  std::string_view colunaHora;   // the fraction of a day stored
};

}  // namespace kit
}  // namespace zavro::parametros
