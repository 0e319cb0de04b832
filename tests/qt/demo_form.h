/*
 * Builds a sample form that holds one control of each kind the screens use, tied to the three
 * in-memory tables of DemoData. The caller creates the DemoData first and passes it by reference,
 * because the constructor hands out pointers to its data sources. Every control is a member built
 * by make in declaration order, and C++ runs the constructor body only after all members exist. So
 * the body can set captions, sizes and bindings on any control. The controls sit on a toolbar, a
 * status panel and three tab sheets.
 */
#pragma once
// A form with every control kind the screens use, bound to an in-memory record,
// for the Qt smoke tests and for looking at the rendering.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/abort.h"
#include "platform/db/data_source.h"
#include "platform/db/mem_table.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::ui::qt::testing {

// Each table is declared right before its DataSource, so members are built in that order and each
// source gets a table that already exists.
struct DemoData {
  db::MemTable record;
  db::DataSource recordSource{&record};
  db::MemTable companies;
  db::DataSource companySource{&companies};
  db::MemTable users;
  db::DataSource userSource{&users};

  DemoData() {
    using db::FieldType;
    // Text fields carry their length, and Int32 and Float fields pass 0.
    record.setFieldDefs({{"NOME", FieldType::Text, 40},
                         {"HORA", FieldType::Text, 5},
                         {"ATIVO", FieldType::Text, 1},
                         {"MODO", FieldType::Text, 1},
                         {"CODIGO_EMPRESA", FieldType::Int32, 0},
                         {"OBSERVACAO", FieldType::Text, 400},
                         {"VALOR", FieldType::Float, 0},
                         {"DIAS", FieldType::Int32, 0},
                         {"PERMITE", FieldType::Text, 1}});
    // Values follow the order of the field defs; HORA is null, so the masked time edit starts from
    // an empty field.
    record.setRows({{"Empresa Modelo", nullptr, "1", "A", 1, "Primeira linha", 12.5, 3, "0"}});
    // Opened only after its defs and rows are set; the companies and users tables follow the same
    // order.
    record.open();
    companies.setFieldDefs({{"CODIGO_EMPRESA", FieldType::Int32, 0}, {"RAZAO_SOCIAL", FieldType::Text, 60}});
    // The record's CODIGO_EMPRESA is 1, which matches the first row, so the lookup combo has a
    // caption to show.
    companies.setRows({{1, "Comercial Norte Ltda"}, {2, "Distribuidora Sul S.A."}});
    companies.open();
    users.setFieldDefs({{"USUARIO", FieldType::Text, 30}, {"SOLICITAR", FieldType::Text, 1}});
    // SOLICITAR holds "1" or "0", the values read by the check-box column declared below.
    users.setRows({{"ANA", "1"}, {"BRUNO", "0"}, {"CARLA", "1"}});
    users.open();
  }
};

class DemoForm : public Form {
 public:
  // The two strings are the form's class name and instance name, in the naming style the screens
  // use.
  explicit DemoForm(DemoData& data) : Form("TF_Demo", "F_Demo") {
    setCaption("Parâmetros de Venda - Demonstração");
    setSize(720, 480);
    // The top and bottom panels are aligned before the pages take the client area, which is the
    // space they leave.
    toolPanel.setAlign(Align::Top);
    toolPanel.setColor(Color::White);
    novo.setCaption("&Novo");
    novo.setHint("Cria um novo registro");
    grava.setCaption("&Grava");
    sair.setCaption("&Sair");
    status.setAlign(Align::Bottom);
    status.setCaption("Pronto");
    pages.setAlign(Align::Client);

    labelNome.setCaption("Nome");
    nome.bind(&data.recordSource, "NOME");
    // Typed text is forced to upper case before it reaches the NOME field.
    nome.setCharCase(CharCase::Upper);
    labelHora.setCaption("Hora Limite");
    hora.bind(&data.recordSource, "HORA");
    hora.setEditMask("!90:00;1;_");
    hora.setSize(50, 21);
    labelValor.setCaption("Valor Pauta");
    valor.bind(&data.recordSource, "VALOR");
    valor.setSize(90, 21);
    unidade.setCaption("R$");
    labelDias.setCaption("Dias");
    dias.bind(&data.recordSource, "DIAS");
    dias.setSize(60, 21);
    labelEmpresa.setCaption("Empresa");
    empresa.bind(&data.recordSource, "CODIGO_EMPRESA");
    // The combo writes CODIGO_EMPRESA into the record and shows the RAZAO_SOCIAL of the company
    // row with that code.
    empresa.setList(&data.companySource, "CODIGO_EMPRESA", "RAZAO_SOCIAL");
    empresa.setSize(260, 21);
    labelCodigo.setCaption("Código");
    codigo.setSize(70, 21);
    // Bound to the companies source rather than the record, so it follows that table's current row
    // and not the company chosen in the combo.
    descricao.bind(&data.companySource, "RAZAO_SOCIAL");
    descricao.setFontBold(true);
    ativo.setCaption("Ativo");
    ativo.bind(&data.recordSource, "ATIVO");
    modo.setCaption("Modelo de Impressão");
    // The captions hold embedded quotes and inner spaces; the stored values come from the parallel
    // list "A"/"B", which matches the record's MODO of "A".
    modo.setItems({"Modelo \"A\"", "Modelo \" B \""});
    modo.setValues({"A", "B"});
    modo.setColumns(2);
    modo.bind(&data.recordSource, "MODO");
    labelOperador.setCaption("Operador");
    // Not bound to any field; index 0 selects "Iniciado".
    operador.setItems({"Iniciado", "Finalizado", "Contendo", "="});
    operador.setItemIndex(0);
    labelObs.setCaption("Observação");
    observacao.bind(&data.recordSource, "OBSERVACAO");
    observacao.setMaxLength(400);
    observacao.setSize(300, 60);
    maiusculas.setCaption("&Maiúsculas");
    // Only maiusculas is set, and both radio buttons share the same group box.
    maiusculas.setChecked(true);
    minusculas.setCaption("Mi&núsculas");
    confirmar.setCaption("Confirmar");

    sheetGeral.setCaption("Geral");
    sheetGrades.setCaption("Grades");
    sheetFaturamento.setCaption("Faturamento");
    tabs.addTab("Segunda");
    tabs.addTab("Terça");
    tabs.setTabIndex(0);
    labelTab.setCaption("Dias de entrega");

    // Each column is given as field, title and a flag; the grid is read-only over the companies.
    classic.setDataSource(&data.companySource);
    classic.setColumns({{"CODIGO_EMPRESA", "Código", true}, {"RAZAO_SOCIAL", "Razão Social", true}});
    classic.setReadOnly(true);
    // The columns of this grid are the GridColumn members declared below it; the band is set on
    // solicitar alone.
    users.setDataSource(&data.userSource);
    solicitar.band = "Limite Crédito";

    vgrid.setDataSource(&data.recordSource);
    // Items and values are parallel lists, as in the radio group above, so "A" shows as the first
    // caption.
    modoRow.items = {"Antes da Expedição", "Depois"};
    modoRow.values = {"A", "B"};

    // One popup menu serves both the form and the name edit.
    setPopupMenu(&popup);
    nome.setPopupMenu(&popup);
  }

  // Each make names a parent that must already be built, so a child has to be declared after its
  // parent; declaring toolbar above toolPanel would pass a member not yet constructed.
  Panel& toolPanel = make<Panel>(this, "Panel_ToolBar");
  Toolbar& toolbar = make<Toolbar>(&toolPanel, "ToolBar1");
  SpeedButton& novo = make<SpeedButton>(&toolbar, "B_Novo");
  ToolSeparator& sep = make<ToolSeparator>(&toolbar, "Template_Separator1");
  SpeedButton& grava = make<SpeedButton>(&toolbar, "B_Grava");
  SpeedButton& sair = make<SpeedButton>(&toolbar, "B_Sair");
  Panel& status = make<Panel>(this, "Panel_Status");
  PageControl& pages = make<PageControl>(this, "PageControl1");

  // Tab sheets take the page control by reference instead of by pointer, and their children take
  // the sheet's address.
  TabSheet& sheetGeral = make<TabSheet>(pages, "TabSheet1");
  Label& labelNome = make<Label>(&sheetGeral, "Label1");
  Edit& nome = make<Edit>(&sheetGeral, "DBEdit1", "TDBEdit");
  Label& labelHora = make<Label>(&sheetGeral, "Label2");
  Edit& hora = make<Edit>(&sheetGeral, "edtHora", "TDBEdit");
  Label& labelValor = make<Label>(&sheetGeral, "Label3");
  // The ValueKind chooses currency editing for the VALOR float.
  ValueEdit& valor = make<ValueEdit>(&sheetGeral, "cxValor", ValueKind::Currency, "TcxDBCurrencyEdit");
  Label& unidade = make<Label>(&sheetGeral, "Label4");
  Label& labelDias = make<Label>(&sheetGeral, "Label5");
  ValueEdit& dias = make<ValueEdit>(&sheetGeral, "dbsDias", ValueKind::Spin, "TcxDBSpinEdit");
  Label& labelEmpresa = make<Label>(&sheetGeral, "Label6");
  LookupComboBox& empresa = make<LookupComboBox>(&sheetGeral, "DBLookupComboBox1");
  Label& labelCodigo = make<Label>(&sheetGeral, "Label7");
  Edit& codigo = make<Edit>(&sheetGeral, "edtCodigo");
  SpeedButton& pesquisa = make<SpeedButton>(&sheetGeral, "SpeedButton1");
  Label& descricao = make<Label>(&sheetGeral, "DBText1", "TDBText");
  CheckBox& ativo = make<CheckBox>(&sheetGeral, "DBCheckBox1", "TDBCheckBox");
  RadioGroup& modo = make<RadioGroup>(&sheetGeral, "rdModeloImpressao", "TDBRadioGroup");
  GroupBox& pesquisaBox = make<GroupBox>(&sheetGeral, "GroupBox1");
  Label& labelOperador = make<Label>(&pesquisaBox, "Label8");
  ComboBox& operador = make<ComboBox>(&pesquisaBox, "ComboBox2");
  RadioButton& maiusculas = make<RadioButton>(&pesquisaBox, "RadioMaiuscula");
  RadioButton& minusculas = make<RadioButton>(&pesquisaBox, "RadioMinuscula");
  Label& labelObs = make<Label>(&sheetGeral, "Label9");
  Memo& observacao = make<Memo>(&sheetGeral, "mmDados", "TDBMemo");
  Bevel& bevel = make<Bevel>(&sheetGeral, "Bevel1");
  Button& confirmar = make<Button>(&sheetGeral, "btnConfirmar");

  TabSheet& sheetGrades = make<TabSheet>(pages, "TabSheet2");
  DbGrid& classic = make<DbGrid>(&sheetGrades, "DBGrid1");
  DataGrid& users = make<DataGrid>(&sheetGrades, "gridAnaliseCredito");
  GridColumn& usuario = make<GridColumn>(users, "colUsuario", "Usuário", "USUARIO");
  // The CheckBox kind shows the "1"/"0" text of SOLICITAR.
  GridColumn& solicitar =
      make<GridColumn>(users, "colSolicitar", "Solicitar", "SOLICITAR", ColumnKind::CheckBox);
  TabControl& tabs = make<TabControl>(&sheetGrades, "tabControlDataEntrega");
  Label& labelTab = make<Label>(&tabs, "Label10");

  TabSheet& sheetFaturamento = make<TabSheet>(pages, "TabSheet3");
  VerticalGrid& vgrid = make<VerticalGrid>(&sheetFaturamento, "DBVerticalGrid_Faturamento");
  // A nullptr parent makes this the top category; the three rows below name it as their parent,
  // and each binds a field of the record.
  VGridRow& category =
      make<VGridRow>(vgrid, nullptr, "catFaturamento", RowKind::Category, "Parâmetros Faturamento");
  VGridRow& ativoRow =
      make<VGridRow>(vgrid, &category, "rowPermite", RowKind::Toggle, "Permite faturar", "PERMITE");
  VGridRow& modoRow = make<VGridRow>(vgrid, &category, "rowModo", RowKind::Radio, "Momento", "MODO");
  VGridRow& diasRow = make<VGridRow>(vgrid, &category, "rowDias", RowKind::Spin, "Com quantos dias", "DIAS");

  // The popup has no parent control; the form and the edit attach it in the constructor.
  PopupMenu& popup = make<PopupMenu>("Main_PopupMenu");
  // Insert and Ctrl+F4 are the shortcuts of the New and Exit items.
  MenuItem& novoItem = make<MenuItem>(popup, "Novo1", "&Novo", ShortCut{vk::Insert, ShiftNone});
  MenuItem& separator = make<MenuItem>(popup, "N1", "-");
  MenuItem& sairItem = make<MenuItem>(popup, "Sair1", "&Sair", ShortCut{vk::F4, ShiftCtrl});
};

}  // namespace zavro::ui::qt::testing
