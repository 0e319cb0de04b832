/*
 * Builds a read-only data grid bound to an in-memory table whose fields are all text, one per
 * column. preenche swaps in new rows by closing the table, replacing its rows and reopening it.
 */
#include "parametros/administracao/grade_texto.h"

namespace zavro::parametros::administracao {

GradeTexto::GradeTexto(ui::Form& form, ui::Control& pai, const std::string& nome,
                       std::span<const ColunaTexto> colunas)
    : grade(form.make<ui::DataGrid>(&pai, nome)), fonte_(&tabela_) {
  grade.setAlign(ui::Align::Client);
  grade.editing = false;
  grade.inserting = false;
  grade.deleting = false;
  grade.groupByBox = false;
  for (const ColunaTexto& c : colunas) {
    // Every column becomes a text field of size 4000, whatever its title or width, because
    // preenche only ever stores strings.
    campos_.push_back({c.campo, db::FieldType::Text, 4000});
    auto& coluna = grade.make<ui::GridColumn>(grade, nome + c.campo, c.titulo, c.campo);
    coluna.editable = false;
    coluna.width = c.largura;
  }
  tabela_.setFieldDefs(campos_);
  grade.setDataSource(&fonte_);
}

void GradeTexto::preenche(const std::vector<std::vector<std::string>>& linhas) {
  std::vector<std::vector<db::Variant>> valores;
  for (const auto& linha : linhas) {
    std::vector<db::Variant>& v = valores.emplace_back();
    for (const std::string& texto : linha) v.emplace_back(texto);
  }
  tabela_.close();
  tabela_.setRows(std::move(valores));
  tabela_.open();
}

}  // namespace zavro::parametros::administracao
