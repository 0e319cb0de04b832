/*
 * Builds a form of typed editors and grids over the three in-memory tables of EditorsData. It
 * holds date, time and spin editors bound to a one-row record, a banded data grid and a classic
 * grid over three item rows, and a vertical grid over the record. Members are created by make in
 * declaration order. The constructor body runs after all of them exist and sets bindings, widths,
 * bands and lookup lists.
 */
#pragma once
// A form of typed editors and grids over in-memory tables, for the tests of date,
// time and spin editors, grid columns (buttons, bands, widths, typed cells),
// vertical-grid rows chosen from lists, and keys.

#include <string>

#include "platform/db/data_source.h"
#include "platform/db/format.h"
#include "platform/db/mem_table.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/labels.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::ui::qt::testing {

// Each DataSource is declared after its table, so the table exists when the source is built from
// its address.
struct EditorsData {
  db::MemTable record;
  db::DataSource recordSource{&record};
  db::MemTable items;
  db::DataSource itemSource{&items};
  db::MemTable companies;
  db::DataSource companySource{&companies};

  EditorsData() {
    using db::FieldType;
    record.setFieldDefs({{"ENTREGA", FieldType::DateTime, 0},
                         {"CORTE", FieldType::DateTime, 0},
                         {"DIAS", FieldType::Int32, 0},
                         {"CODIGO_EMPRESA", FieldType::Int32, 0},
                         {"PRAZO", FieldType::DateTime, 0}});
    // CORTE is a day fraction: 7.5 hours divided by 24 is 0.3125 of a day, which is 07:30. PRAZO
    // starts null.
    record.setRows({{db::encodeDate(2026, 3, 15), db::DateTime{7.5 / 24}, 5, 1, nullptr}});
    record.open();
    items.setFieldDefs({{"CODIGO", FieldType::Int32, 0},
                        {"DESCRICAO", FieldType::Text, 40},
                        {"ENTREGA", FieldType::DateTime, 0},
                        {"HORA", FieldType::Text, 5},
                        {"QTDE", FieldType::Int32, 0},
                        {"PRECO", FieldType::Float, 0},
                        {"EMPRESA", FieldType::Int32, 0}});
    // The third item has a null date, time and company, which gives the grids null cells to
    // render.
    items.setRows({{10, "Arroz", db::encodeDate(2026, 4, 1), "08:00", 3, 12.5, 2},
                   {20, "Feijão", db::encodeDate(2026, 4, 2), "09:15", 7, 8.75, 1},
                   {30, "Café", nullptr, nullptr, 1, 21.0, nullptr}});
    items.open();
    companies.setFieldDefs({{"CODIGO_EMPRESA", FieldType::Int32, 0}, {"RAZAO_SOCIAL", FieldType::Text, 60}});
    // Item 1 has EMPRESA 2, so its drop-down cell shows "Distribuidora Sul S.A."; code 3 is here
    // so a choice can change the value.
    companies.setRows({{1, "Comercial Norte Ltda"}, {2, "Distribuidora Sul S.A."}, {3, "Atacado Leste"}});
    companies.open();
  }
};

class EditorsForm : public Form {
 public:
  explicit EditorsForm(EditorsData& data) : Form("TF_Editores", "F_Editores") {
    setCaption("Editores");
    setSize(900, 640);
    labelEntrega.setCaption("Entrega");
    entrega.bind(&data.recordSource, "ENTREGA");
    labelCorte.setCaption("Hora de corte");
    corte.bind(&data.recordSource, "CORTE");
    labelDias.setCaption("Dias");
    dias.bind(&data.recordSource, "DIAS");
    // The spin range is 1 to 30, and the record's DIAS of 5 lies inside it.
    dias.minValue = 1;
    dias.maxValue = 30;

    itens.setDataSource(&data.itemSource);
    // Columns join a band by matching one of these names; codigo, qtde, preco and empresa join
    // none.
    itens.bands = {"Produto", "Entrega"};
    // Only codigo and descricao get widths; the other columns keep the view's default.
    codigo.width = 103;
    codigo.titleAlignment = TextAlignment::Center;
    descricao.band = "Produto";
    descricao.width = 240;
    descricao.titleAlignment = TextAlignment::Center;
    entregaCol.band = "Entrega";
    horaCol.band = "Entrega";
    precoCol.titleAlignment = TextAlignment::Right;
    // This format turns 8.75 into "R$ 8,75" when the cell is shown.
    precoCol.displayFormat = "R$ #,##0.00";
    // The drop-down stores the item's EMPRESA and shows the RAZAO_SOCIAL of the company whose
    // CODIGO_EMPRESA equals it.
    empresaCol.listSource = &data.companySource;
    empresaCol.keyField = "CODIGO_EMPRESA";
    empresaCol.listField = "RAZAO_SOCIAL";

    classic.setDataSource(&data.itemSource);
    // Each column is given as field, title, flag, width and title alignment.
    classic.setColumns({{"CODIGO", "Código", true, 103, TextAlignment::Center},
                        {"DESCRICAO", "Descrição", true, 747, TextAlignment::Center}});

    vgrid.setDataSource(&data.recordSource);
    // The same key and list fields as the drop-down column, here on a vertical-grid row over the
    // record.
    empresaRow.listSource = &data.companySource;
    empresaRow.keyField = "CODIGO_EMPRESA";
    empresaRow.listField = "RAZAO_SOCIAL";
  }

  Label& labelEntrega = make<Label>(this, "Label1");
  ValueEdit& entrega = make<ValueEdit>(this, "cxDataEntrega", ValueKind::Date, "TcxDBDateEdit");
  Label& labelCorte = make<Label>(this, "Label2");
  ValueEdit& corte = make<ValueEdit>(this, "cxHoraCorte", ValueKind::Time, "TcxDBTimeEdit");
  Label& labelDias = make<Label>(this, "Label3");
  ValueEdit& dias = make<ValueEdit>(this, "cxDias", ValueKind::Spin, "TcxDBSpinEdit");

  DataGrid& itens = make<DataGrid>(this, "gridItens");
  GridColumn& codigo = make<GridColumn>(itens, "colCodigo", "Código", "CODIGO");
  // The Button kind gives the cell a button, and the tests set its onButtonClick handler.
  GridColumn& descricao =
      make<GridColumn>(itens, "colDescricao", "Descrição", "DESCRICAO", ColumnKind::Button);
  GridColumn& entregaCol = make<GridColumn>(itens, "colEntrega", "Data", "ENTREGA", ColumnKind::Date);
  GridColumn& horaCol = make<GridColumn>(itens, "colHora", "Hora", "HORA", ColumnKind::Time);
  GridColumn& qtdeCol = make<GridColumn>(itens, "colQtde", "Qtde", "QTDE", ColumnKind::Spin);
  GridColumn& precoCol = make<GridColumn>(itens, "colPreco", "Preço", "PRECO", ColumnKind::Currency);
  GridColumn& empresaCol = make<GridColumn>(itens, "colEmpresa", "Empresa", "EMPRESA", ColumnKind::DropDown);

  DbGrid& classic = make<DbGrid>(this, "DBGrid1");

  VerticalGrid& vgrid = make<VerticalGrid>(this, "DBVerticalGrid1");
  VGridRow& category = make<VGridRow>(vgrid, nullptr, "catGeral", RowKind::Category, "Geral");
  VGridRow& empresaRow =
      make<VGridRow>(vgrid, &category, "rowEmpresa", RowKind::LookupList, "Empresa", "CODIGO_EMPRESA");
  VGridRow& prazoRow = make<VGridRow>(vgrid, &category, "rowPrazo", RowKind::Date, "Prazo", "PRAZO");
  VGridRow& diasRow = make<VGridRow>(vgrid, &category, "rowDias", RowKind::Spin, "Dias", "DIAS");
};

}  // namespace zavro::ui::qt::testing
