#pragma once
// A read-only grid of text rows made in code: the reports and comparisons of the
// administration tools show their lines through it.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/mem_table.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"

namespace zavro::parametros::administracao {

struct ColunaTexto {
  const char* campo;
  const char* titulo;
  int largura;
};

class GradeTexto {
 public:
  GradeTexto(ui::Form& form, ui::Control& pai, const std::string& nome, std::span<const ColunaTexto> colunas);
  GradeTexto(const GradeTexto&) = delete;
  GradeTexto& operator=(const GradeTexto&) = delete;

  // Replaces the rows (one text per column, in column order).
  void preenche(const std::vector<std::vector<std::string>>& linhas);
  // The current row, from 0; -1 when the grid holds none.
  int linhaAtual() const { return tabela_.recNo() - 1; }

  ui::DataGrid& grade;

 private:
  db::MemTable tabela_;
  db::DataSource fonte_;
  std::vector<db::FieldDef> campos_;
};

}  // namespace zavro::parametros::administracao
