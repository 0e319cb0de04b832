#pragma once
// The small routines every screen uses: who is logged in, which company is
// current, what time the server has, the description or status behind a code, the
// next value of a sequence, and two checks without database access. Each database
// routine runs one statement on its own transient query on DBXConnection; database
// errors propagate to the caller unless the routine says otherwise.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/variant.h"

namespace zavro::session {

// The session's database user ("select user ""USER"" from dual").
std::string RetornaUsuario();

// The value column of the row whose key column equals the key, converted to text,
// or Null when there is no such row. Table and columns are program text (they may
// carry aliases and joins); the key travels as bind :1 with the variant's own type.
// Values the condition needs (a company, say) are named binds given in `params`,
// never text appended to the condition.
using NamedParams = std::vector<std::pair<std::string, db::Variant>>;
db::Variant RetornaCampo(std::string_view table, std::string_view valueColumn, std::string_view keyColumn,
                         std::string_view condition, const db::Variant& key, const NamedParams& params = {});
// The SQL lines RetornaCampo sends: one line, plus "AND (condition)" when there is one.
std::vector<std::string> RetornaCampoSql(std::string_view table, std::string_view valueColumn,
                                         std::string_view keyColumn, std::string_view condition);

// A column of the suite's one-row configuration ZAVRO.CONFIG_ZAVRO in its own type, or Null.
db::Variant RetornaConfiguracao(std::string_view column);

// The session's company (ZAVRO.PKG_ZAVRO.Get_Empresa) as an integer variant.
db::Variant RetornaEmpresa();

// Raised by ProximoSequencial for any failure: "Sequence NAME não existe!".
class SequenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The next value of the sequence (name trimmed).
double ProximoSequencial(std::string_view sequence);

// SYSDATE of the server.
db::DateTime DataHoraServidor();

// The dataset's current record differs from what is stored: a large object
// marked modified, in edit a field whose new and old text differ, in insert a
// field that is not Null. False without a dataset, when inactive or without a
// current record.
bool RegistroAlterado(const db::Dataset* dataset);

// Every occurrence of `find` replaced, left to right, without overlap and
// case-sensitively; the replacement is not searched again. Empty `find`: unchanged.
std::string SubstituiTexto(std::string_view text, std::string_view find, std::string_view replacement);

// The workstation: the terminal client's name (variable "ClientName") when it is
// usable, else the computer name; in upper case.
std::string NomeEstacao();
// The rule itself: `clientName` is the variable's value (nullopt when unset).
std::string NomeEstacaoDe(const std::optional<std::string>& clientName, std::string_view computerName);

// Whether an order category may be used: key 0 is; an unknown or deactivated one
// is not, after a message box that says so.
bool CategoriaPedidoAtiva(double categoria);

// The entity's `ativa` (0 when there is no such entity).
int32_t EntidadeAtiva(double entidade);

// The expedition layout's `ativo` (0 when there is no such layout).
double LayoutExpedicaoAtivo(double layout);

}  // namespace zavro::session
