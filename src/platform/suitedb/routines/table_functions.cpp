// ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL: the substitution fields an
// invoice's additional-data text may hold, with their meaning.

#include "platform/suitedb/builtin_routines.h"

namespace suitedb::detail {
namespace {

struct Field {
  const char* campo;
  const char* significado;
};

constexpr Field kFields[] = {
    {"<numero_pedido>", "Número do pedido de venda"},
    {"<codigo_cliente>", "Código do cliente"},
    {"<nome_cliente>", "Razão social do cliente"},
    {"<nome_vendedor>", "Nome do representante"},
    {"<data_vencimento>", "Datas de vencimento das parcelas"},
    {"<valor_icms_st>", "Valor do ICMS de substituição tributária"},
    {"<trecho_observacoes_consumidor_final>",
     "Trecho impresso somente nas notas de consumidor final, entre <inicio_trecho_consumidor_final> e "
     "<final_trecho_consumidor_final>"},
};

}  // namespace

void registerTableFunctions(RoutineRegistry& registry) {
  TableFunction fn;
  fn.columns = {{"CAMPO", "VARCHAR2(100)"}, {"SIGNIFICADO", "VARCHAR2(400)"}};
  fn.rows = [](Session&) {
    std::vector<std::vector<Value>> rows;
    for (const Field& f : kFields) rows.push_back({Value(f.campo), Value(f.significado)});
    return rows;
  };
  registry.addTableFunction("ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL", std::move(fn));
}

}  // namespace suitedb::detail
