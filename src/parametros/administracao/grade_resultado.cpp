/*
 * A read-only grid over an in-memory table: the constructor defines one field and one non-editable
 * column for each ColunaResultado, and mostra replaces all rows at once.
 */
#include "parametros/administracao/grade_resultado.h"

#include <string>

namespace zavro::parametros::administracao {

GradeResultado::GradeResultado(ui::Form& form, ui::Control* pai, const char* nome,
                               std::span<const ColunaResultado> colunas)
    : fonte(&tabela), grade(form.make<ui::DataGrid>(pai, nome)) {
  std::vector<db::FieldDef> campos;
  for (const ColunaResultado& c : colunas) {
    // Text fields get a size of 4000 characters and other types keep 0. Each column is named after
    // the grid plus the field, so cxGridDiario with USUARIO gives cxGridDiarioUSUARIO.
    campos.push_back({c.campo, c.tipo, c.tipo == db::FieldType::Text ? 4000 : 0});
    auto& coluna = form.make<ui::GridColumn>(grade, std::string(nome) + c.campo, c.titulo, c.campo);
    coluna.editable = false;
    coluna.width = c.largura;
  }
  tabela.setFieldDefs(std::move(campos));
  grade.setAlign(ui::Align::Client);
  grade.editing = false;
  grade.inserting = false;
  grade.deleting = false;
  grade.groupByBox = false;
  grade.setDataSource(&fonte);
}

void GradeResultado::mostra(std::vector<std::vector<db::Variant>> linhas) {
  // The table is closed around setRows, so the grid reopens on the new rows only.
  tabela.close();
  tabela.setRows(std::move(linhas));
  tabela.open();
}

}  // namespace zavro::parametros::administracao
