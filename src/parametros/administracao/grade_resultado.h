#pragma once
// A read-only grid of result lines the administration screens fill from code: its
// columns are a table of rows (field, title, type, width), its lines are held in memory.
//
//   GradeResultado grade(form, &form, "cxGridDiario", kColunas);
//   grade.mostra(linhas);  // one vector of values per line, in column order

#include <span>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/field_type.h"
#include "platform/db/mem_table.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"

namespace zavro::parametros::administracao {

struct ColunaResultado {
  const char* campo;
  const char* titulo;
  db::FieldType tipo = db::FieldType::Text;
  int largura = 0;
};

class GradeResultado {
 public:
  GradeResultado(ui::Form& form, ui::Control* pai, const char* nome,
                 std::span<const ColunaResultado> colunas);

  // Shows these lines (the previous ones go).
  void mostra(std::vector<std::vector<db::Variant>> linhas);

  db::MemTable tabela;
  db::DataSource fonte;
  ui::DataGrid& grade;
};

}  // namespace zavro::parametros::administracao
