// The invoicing tab driven on the headless editor, over the demo group, as the
// user GERENTE of company 1.

#include <gtest/gtest.h>

#include <cmath>

#include "editor/codigo_digitado.h"
#include "editor/editor_fixture.h"
#include "parametros/dialogs/f_detalhe_historico_dados_adicionais.h"
#include "parametros/editor/abas/faturamento.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edits.h"
#include "platform/ui/grids.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"
#include "session/helpers.h"

namespace zavro::parametros {
namespace {

using testing::EditorFixture;

class AbaFaturamentoTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    open();
  }
  // Opens company 1 for change, with the lookup dialog answering `respostaPesquisa`,
  // runs `drive` and leaves without saving.
  void altera(std::function<void(TF_ParametrosVendaDetalhe&, AbaFaturamento&)> drive) {
    alter(1, [&](TF_ParametrosVendaDetalhe& e) {
      e.kit.pesquisa = [this](const kit::PedidoPesquisa& p) {
        pesquisas.push_back(p);
        return respostaPesquisa;
      };
      ui::user::choose(e.PageControl1, "Faturamento");
      drive(e, *e.aba<AbaFaturamento>());
      e.lista().MainTable.cancel();
      e.close();
    });
  }
  static std::string valor(TF_ParametrosVendaDetalhe& e, const char* coluna) {
    const db::Field& f = e.lista().MainTable.fieldByName(coluna);
    return f.isNull() ? "<null>" : f.asString();
  }
  static ui::VGridRow& linha(TF_ParametrosVendaDetalhe& e, const std::string& coluna) {
    return e.get<ui::VGridRow>("DBVerticalGrid_Faturamento" + coluna);
  }
  static void digita(TF_ParametrosVendaDetalhe& e, const std::string& coluna, const std::string& texto) {
    ui::user::setCell(e.get<ui::VerticalGrid>("DBVerticalGrid_Faturamento"),
                      "DBVerticalGrid_Faturamento" + coluna, texto);
  }

  std::vector<kit::PedidoPesquisa> pesquisas;
  db::Variant respostaPesquisa;
};

// ---- freight modality codes

TEST(ModalidadeFrete, OnlyTheSixNfeCodesWithDescriptionAndTransportAreAccepted) {
  struct Caso {
    const char* codigo;
    const char* descricao;
    const char* tipo;
    const char* recusa;
  };
  const char* invalido = "Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9";
  const Caso casos[] = {
      {"0", "CIF", "T", ""},
      {"1", "FOB", "T", ""},
      {"2", "TERCEIROS", "T", ""},
      {"3", "PRÓPRIO REMETENTE", "P", ""},
      {"4", "PRÓPRIO DESTINATÁRIO", "P", ""},
      {"9", "SEM FRETE", "X", ""},
      {"5", "X", "T", invalido},
      {"10", "X", "T", invalido},
      {"A", "X", "T", invalido},
      {"09", "X", "T", invalido},
      {" 9", "X", "T", invalido},
      {"", "X", "T", "Atenção! É necessário informar a Código da Modalidade do Frete."},
      {"9", "", "T", "Atenção! É necessário informar a Descrição da Modalidade do Frete."},
      {"9", "X", "", "Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete."},
  };
  for (const Caso& c : casos) {
    auto v = [](const char* t) { return *t ? db::Variant(std::string(t)) : db::Variant(); };
    EXPECT_EQ(RecusaModalidadeFrete(v(c.codigo), v(c.descricao), v(c.tipo)), c.recusa)
        << "code '" << c.codigo << "'";
  }
}

// ---- the grid's switches

TEST_F(AbaFaturamentoTest, EachSwitchPostsAndGovernsItsRow) {
  struct Caso {
    const char* chave;
    const char* valorChave;  // what the user chooses
    const char* dependente;
    const char* antes;   // the dependent column before
    const char* depois;  // and after
    bool editavel;
  };
  const Caso casos[] = {
      {"UTILIZA_FATURAMENTO_COTA", "Não", "NAO_UTILIZA_CONTA_ESPECPADRAO", "1", "0", false},
      {"UTILIZA_FATURAMENTO_COTA", "Sim", "NAO_UTILIZA_CONTA_ESPECPADRAO", "1", "1", true},
      {"COTA_FATURAMENTO_ATE", "Não", "COTA_QUANTIDADE_DIAS", "5", "<null>", false},
      {"COTA_FATURAMENTO_ATE", "Sim", "COTA_QUANTIDADE_DIAS", "5", "5", true},
      {"ATIVAR_CONTROLE_DT_FATURAMENTO", "Não", "DATA_INICIO_CONTROLE_FAT", "2026-01-05", "<null>", false},
      // Reversed: turning the pending-receipt list on clears the days.
      {"IMPRIME_CANHOTO_PENDENTE_FAT", "Sim", "CANHOTO_PENDENTE_DIAS", "7", "<null>", true},
      {"IMPRIME_CANHOTO_PENDENTE_FAT", "Não", "CANHOTO_PENDENTE_DIAS", "7", "7", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + " " + c.valorChave);
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
      db::Dataset& r = e.lista().MainTable;
      r.edit();
      r.fieldByName(c.chave).setValue(db::Variant(std::string(c.valorChave) == "Sim" ? 0.0 : 1.0));
      if (std::string(c.dependente) == "DATA_INICIO_CONTROLE_FAT")
        r.fieldByName(c.dependente).setValue(db::Variant(db::DateTime{46027}));  // 2026-01-05
      else
        r.fieldByName(c.dependente).setValue(db::Variant(std::string(c.antes)));
      digita(e, c.chave, c.valorChave);
      EXPECT_EQ(valor(e, c.chave), std::string(c.valorChave) == "Sim" ? "1" : "0");
      EXPECT_EQ(valor(e, c.dependente), c.depois);
      EXPECT_EQ(linha(e, c.dependente).readOnly(), !c.editavel);
      EXPECT_EQ(linha(e, c.dependente).contentStyleName(), c.editavel ? "cxStyle2" : "cxStyle3");
      EXPECT_EQ(linha(e, c.dependente).headerStyleName(), c.editavel ? "cxStyle34" : "cxStyle3");
    });
  }
}

TEST_F(AbaFaturamentoTest, TheGridsRowHeadersAre450PixelsWide) {
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    EXPECT_EQ(e.get<ui::VerticalGrid>("DBVerticalGrid_Faturamento").rowHeaderWidth(), 450);
  });
}

// ---- "Arquivo Expedição" and "Dados Adicionais Danfe"

// Only auto texts of the commercial notification process (7); one after the other in one edit.
const testing::CodigoDigitado kAutoTextos[] = {
    {"dbedtAutoTexto", "20", "ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "20", "DESC_AUTO_TXT_EXPED_FAT_EMAIL",
     "LIBERAÇÃO DE PREÇO AO AGENTE", "", "", ""},
    {"dbedtAutoTexto", "", "ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "<null>", "DESC_AUTO_TXT_EXPED_FAT_EMAIL",
     "<null>", "", "", ""},
    // A logistics text (process 5): refused, the code stays for the user to mend.
    {"dbedtAutoTexto", "10", "ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "10", "DESC_AUTO_TXT_EXPED_FAT_EMAIL", "<null>",
     "", "", "Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!",
     ui::MessageIcon::Error},
};

TEST_F(AbaFaturamentoTest, TheExpeditionFileAutoTextMustBeACommercialOne) {
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    ui::user::choose(e.pageControl("PageControl4"), "Arquivo Expedição");
    for (const testing::CodigoDigitado& d : kAutoTextos) {
      SCOPED_TRACE(std::string("'") + d.texto + "'");
      screen.clearMessages();
      testing::verificaDigitado(e, screen, d);
    }
  });
}

TEST_F(AbaFaturamentoTest, TheDanfeHistoryButtonShowsTheRecordsCompanyVersions) {
  bool mostrado = false;
  screen.setModalHandler("TF_ParametrosVendaDetalheHistoricoDadosAdicionais", [&](ui::Form& form) {
    mostrado = true;
    auto& d = dynamic_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(form);
    EXPECT_EQ(d.Q_historico.paramByName("EMPRESA").value().asText(), "1");
    EXPECT_EQ(d.cxGrid1.rowCount(), 2);  // the demo's two versions of company 1
    EXPECT_TRUE(ui::user::click(d.B_Sair));
  });
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    ui::user::choose(e.pageControl("PageControl4"), "Dados Adicionais Danfe");
    EXPECT_TRUE(ui::user::click(e.get<ui::SpeedButton>("b_modificaDanfe")));
  });
  EXPECT_TRUE(mostrado);
}

TEST_F(AbaFaturamentoTest, BillingDateControlProposesTenDaysAgoOnlyWhenEmpty) {
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    db::Dataset& r = e.lista().MainTable;
    const double hoje = std::floor(session::DataHoraServidor().days);
    r.edit();
    r.fieldByName("ATIVAR_CONTROLE_DT_FATURAMENTO").setValue(db::Variant(0.0));
    r.fieldByName("DATA_INICIO_CONTROLE_FAT").clear();
    digita(e, "ATIVAR_CONTROLE_DT_FATURAMENTO", "Sim");
    EXPECT_EQ(r.fieldByName("DATA_INICIO_CONTROLE_FAT").value().asDateTime().days, hoje - 10);

    r.fieldByName("ATIVAR_CONTROLE_DT_FATURAMENTO").setValue(db::Variant(0.0));
    r.fieldByName("DATA_INICIO_CONTROLE_FAT").setValue(db::Variant(db::DateTime{hoje - 3}));
    digita(e, "ATIVAR_CONTROLE_DT_FATURAMENTO", "Sim");
    EXPECT_EQ(r.fieldByName("DATA_INICIO_CONTROLE_FAT").value().asDateTime().days, hoje - 3);
  });
}

TEST_F(AbaFaturamentoTest, ShownInChangeModePendingReceiptOffClearsTheDays) {
  admin(
      "update zavro_ven.parametros set imprime_canhoto_pendente_fat = 0, canhoto_pendente_dias = 9 "
      "where codigo_empresa = 1");
  lista->MainTable.close();
  lista->MainTable.open();
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    EXPECT_EQ(valor(e, "CANHOTO_PENDENTE_DIAS"), "<null>");
    EXPECT_TRUE(linha(e, "CANHOTO_PENDENTE_DIAS").readOnly());
  });
}

TEST_F(AbaFaturamentoTest, PrintTypeEntradaStoresTwoAndAStoredThreeShowsAmbas) {
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    e.lista().MainTable.edit();
    e.lista().MainTable.fieldByName("IMPRIME_TIPO_NOTA").setValue(db::Variant("3"));
    EXPECT_EQ(linha(e, "IMPRIME_TIPO_NOTA").displayText(), "Ambas");
    digita(e, "IMPRIME_TIPO_NOTA", "Entrada");
    EXPECT_EQ(valor(e, "IMPRIME_TIPO_NOTA"), "2");
  });
}

TEST_F(AbaFaturamentoTest, ManualDepartureHourNeedsMethodM) {
  struct Caso {
    const char* metodo;
    const char* guardado;
    size_t mensagens;
  };
  const Caso casos[] = {{"METODO_M", "1", 0}, {"METODO_P", "0", 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.metodo);
    admin(std::string("update zavro.config_zavro set calculo_faturamento = '") + c.metodo + "'");
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
      screen.clearMessages();
      digita(e, "DBEditorHORA_SAIDA_FATURAMENTO", "SEMPRE Informar manualmente");
      EXPECT_EQ(valor(e, "HORA_SAIDA_FATURAMENTO"), c.guardado);
      ASSERT_EQ(screen.messages().size(), c.mensagens);
      if (c.mensagens) {
        EXPECT_EQ(
            screen.messages().front().message.text,
            "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for "
            "\"M\"");
      }
    });
  }
}

// ---- lookup rows of the grid

TEST_F(AbaFaturamentoTest, TypedLookupRowsAreCheckedAgainstTheirTables) {
  struct Caso {
    const char* linha;
    const char* digitado;
    const char* colunaCodigo;
    const char* codigo;
    const char* colunaDescricao;
    const char* descricao;
    const char* aviso;  // "" none
  };
  const Caso casos[] = {
      {"CODIGO_ESPECIE_MEIA_NOTA", "dp", "CODIGO_ESPECIE_MEIA_NOTA", "DP", "DESCRICAO_ESPECIE_MEIA_NOTA",
       "DUPLICATA", ""},
      {"CODIGO_ESPECIE_MEIA_NOTA", "ZZ", "CODIGO_ESPECIE_MEIA_NOTA", "<null>", "DESCRICAO_ESPECIE_MEIA_NOTA",
       "<keep>", "Espécie Titulo não cadastrado !"},
      // The collection species of a half invoice comes from the collection species.
      {"DESCRICAO_ESPECIE_COBRANCA", "pix", "ESPECIE_COBRANCA_MEIA_NOTA", "4", "DESCRICAO_ESPECIE_COBRANCA",
       "PIX", ""},
      {"DESCRICAO_ESPECIE_COBRANCA", "NADA", "ESPECIE_COBRANCA_MEIA_NOTA", "<null>",
       "DESCRICAO_ESPECIE_COBRANCA", "<keep>", "Espécie Cobrança não cadastrado !"},
      {"DESCRICAO_TERMO_COMPROMISSO", "NENHUM TERMO", "ID_DOCUMENTO_TERMO_COMPROMISSO", "<null>",
       "DESCRICAO_TERMO_COMPROMISSO", "<keep>", "Termo Compromisso não cadastrado !"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.linha) + " " + c.digitado);
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
      e.lista().MainTable.edit();
      e.lista().MainTable.fieldByName(c.colunaCodigo).setValue(db::Variant("1"));
      screen.clearMessages();
      digita(e, c.linha, c.digitado);
      EXPECT_EQ(valor(e, c.colunaCodigo), c.codigo);
      if (std::string(c.descricao) != "<keep>") {
        EXPECT_EQ(valor(e, c.colunaDescricao), c.descricao);
      }
      if (*c.aviso) {
        ASSERT_EQ(screen.messages().size(), 1u);
        EXPECT_EQ(screen.messages().front().message.text, c.aviso);
        EXPECT_EQ(screen.messages().front().message.icon, ui::MessageIcon::Warning);
        EXPECT_EQ(e.ValidacaoGridFaturamento, "S");
      } else {
        EXPECT_TRUE(screen.messages().empty());
        EXPECT_EQ(e.ValidacaoGridFaturamento, "N");
      }
    });
  }
}

TEST_F(AbaFaturamentoTest, CollectionSpeciesButtonListsCollectionSpeciesAndStoresTheId) {
  respostaPesquisa = db::Variant(2.0);
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    linha(e, "DESCRICAO_ESPECIE_COBRANCA").userButtonClick();
    ASSERT_EQ(pesquisas.size(), 1u);
    EXPECT_NE(pesquisas[0].sql.find("ZAVRO_FIN.ESPECIE_COBRANCA"), std::string::npos);
    EXPECT_EQ(valor(e, "ESPECIE_COBRANCA_MEIA_NOTA"), "2");
    EXPECT_EQ(valor(e, "DESCRICAO_ESPECIE_COBRANCA"), "DEPÓSITO EM CONTA");
  });
}

// ---- series, DANFE text, freight retention

TEST_F(AbaFaturamentoTest, LeavingAnySeriesWithABlankOutgoingSeriesSetsADash) {
  for (const char* edit : {"DBEdit_SERIE", "DBEdit_SERIE_NFSE", "DBEdit_SERIE_NFE_SAI_PRODUTOR_RURAL"}) {
    SCOPED_TRACE(edit);
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
      ui::user::choose(e.pageControl("PageControl4"), "Espécie / Série Notas Fiscais");
      ui::user::typeText(e.get<ui::Edit>("DBEdit_SERIE"), "  ");
      ui::user::typeText(e.get<ui::Edit>(edit), edit == std::string("DBEdit_SERIE") ? "" : "930");
      ui::user::leave(e);
      EXPECT_EQ(valor(e, "SERIE"), "-");
    });
  }
}

TEST_F(AbaFaturamentoTest, SubstitutionFieldsReplaceTheSelection) {
  struct Caso {
    const char* texto;
    int inicio, tamanho;
    const char* campo;
    const char* resultado;
    int caret;
  };
  const Caso casos[] = {
      {"Pedido: X.", 8, 1, "<pedido>", "Pedido: <pedido>.", 16},
      {"", 0, 0, "<trecho_observacoes_consumidor_final>",
       "<inicio_trecho_consumidor_final> <final_trecho_consumidor_final>", 33},
      {"A B", 2, 0, "<trecho_observacoes_consumidor_final>",
       "A <inicio_trecho_consumidor_final> <final_trecho_consumidor_final>B", 35},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento& aba) {
      e.lista().MainTable.edit();
      e.lista().MainTable.fieldByName("DADOS_ADICIONAIS_DANFE").setValue(db::Variant(std::string(c.texto)));
      auto& memo = e.get<ui::Memo>("mmDados");
      memo.setSelection(c.inicio, c.tamanho);
      aba.InsereVariavelDados(c.campo);
      EXPECT_EQ(valor(e, "DADOS_ADICIONAIS_DANFE"), c.resultado);
      EXPECT_EQ(memo.selStart(), c.caret);
    });
  }
}

TEST_F(AbaFaturamentoTest, RetentionRateStartsAtZeroOnAClickButIsKeptOnShow) {
  admin(
      "update zavro_ven.parametros set fechamento_frete_faturamento = 1, retencao_icms_frete = 1, "
      "retencao_icms_frete_aliquota = 12, retencao_icms_frete_cfop = 5102 where codigo_empresa = 1");
  lista->MainTable.close();
  lista->MainTable.open();
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    EXPECT_EQ(valor(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), "12");
    ui::user::choose(e.pageControl("PageControl4"), "Frete");
    ui::user::setChecked(e.get<ui::CheckBox>("chkRetencaoICMSFrete"), false);
    EXPECT_EQ(valor(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), "<null>");
    EXPECT_EQ(valor(e, "RETENCAO_ICMS_FRETE_CFOP"), "<null>");
    EXPECT_TRUE(e.get<ui::Edit>("edtAliquotaICMSFrete").readOnly());
    e.lista().MainTable.fieldByName("RETENCAO_ICMS_FRETE_ALIQUOTA").setValue(db::Variant(7.0));
    ui::user::setChecked(e.get<ui::CheckBox>("chkRetencaoICMSFrete"), true);
    EXPECT_EQ(valor(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), "0");
    EXPECT_FALSE(e.get<ui::Edit>("edtAliquotaICMSFrete").readOnly());
  });
}

// ---- material groups of the generic import

TEST_F(AbaFaturamentoTest, MarkingActsOnlyOnTheShownGroupsAndWritesAtOnce) {
  struct Caso {
    void (AbaFaturamento::*acao)(int);
    int alvo;
    const char* familia1;  // groups 1/1 and 1/2 (shown)
    const char* outras;    // groups 2/1 and 3/1 (filtered out)
  };
  const Caso casos[] = {{&AbaFaturamento::MarcaGrupos, 1, "1/1", "0/1"},
                        {&AbaFaturamento::MarcaGrupos, 0, "0/0", "0/1"},
                        {&AbaFaturamento::MarcaGrupos, -1, "0/1", "0/1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.alvo);
    admin(
        "update zavro_mat.grupo set baixa_estoque_importacao_nota = case when codigo_familia in (1, 3) and "
        "codigo_grupo = 1 then 1 else 0 end");
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento& aba) {
      ui::user::setChecked(e.get<ui::CheckBox>("DBCheckBox63"), true);
      ui::user::choose(e.pageControl("PageControl4"), "Importação Nota Saída (Genérica)");
      auto& grade = e.get<ui::DataGrid>("cxGrid1");
      grade.setRowFilter(
          [](const db::Dataset& d, int recNo) { return d.valueAt(recNo, "CODIGO_FAMILIA").asFloat() == 1; });
      (aba.*c.acao)(c.alvo);
    });
    auto flag = [&](int familia, int grupo) {
      return stored("select baixa_estoque_importacao_nota from zavro_mat.grupo where codigo_familia = " +
                    std::to_string(familia) + " and codigo_grupo = " + std::to_string(grupo));
    };
    EXPECT_EQ(flag(1, 1) + "/" + flag(1, 2), c.familia1);
    EXPECT_EQ(flag(2, 1) + "/" + flag(3, 1), c.outras);
  }
}

TEST_F(AbaFaturamentoTest, InsertingAGroupIsRefusedSilently) {
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
    ui::user::choose(e.pageControl("PageControl4"), "Importação Nota Saída (Genérica)");
    db::Query& q = e.query("Q_GeraSaidaEstoque");
    const int antes = q.recordCount();
    screen.clearMessages();
    ui::dispatchEvent([&] { q.append(); });
    EXPECT_EQ(q.state(), db::DatasetState::Browse);
    EXPECT_EQ(q.recordCount(), antes);
    EXPECT_TRUE(screen.messages().empty());
  });
}

}  // namespace
}  // namespace zavro::parametros

namespace zavro::parametros {
namespace {

// ---- products that assume the invoice volume

TEST_F(AbaFaturamentoTest, AddedProductJoinsTheVolumeListAndLeavesTheLookup) {
  respostaPesquisa = db::Variant(2.0);
  altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento& aba) {
    ui::user::choose(e.pageControl("PageControl4"), "Volume por Produto");
    db::Query& q = e.query("Q_VolumeProduto");
    const int antes = q.recordCount();
    EXPECT_GT(antes, 0);
    aba.AdicionaVolumeProduto();
    ASSERT_EQ(pesquisas.size(), 1u);
    EXPECT_NE(pesquisas[0].sql.find("WHERE ASSUME_VOLUME_NOTA = 0"), std::string::npos);
    EXPECT_EQ(q.recordCount(), antes + 1);
    EXPECT_TRUE(q.locate("SEQUENCIAL_PRODUTO", db::Variant(2.0)));
    screen.queueAnswer(ui::MessageAnswer::Yes);
    aba.ExcluiVolumeProduto();
    EXPECT_EQ(screen.messages().back().message.text, "Deseja excluir o registro?");
    EXPECT_EQ(q.recordCount(), antes);
  });
  EXPECT_EQ(stored("select assume_volume_nota from zavro_ven.produto where sequencial_produto = 2"), "0");
}

// ---- the freight retention CFOP

TEST_F(AbaFaturamentoTest, RetentionCfopMustBeAnOutgoingNature) {
  struct Caso {
    const char* cfop;
    const char* descricao;  // the stored description, "<null>" when refused
    const char* erro;
  };
  const Caso casos[] = {{"5101", "VENDA DE PRODUÇÃO DO ESTABELECIMENTO", ""},
                        {"1101", "<null>", "Natureza de Operação de Saída informada não foi encontrada!"},
                        {"9999", "<null>", "Natureza de Operação de Saída informada não foi encontrada!"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cfop);
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
      ui::user::choose(e.pageControl("PageControl4"), "Frete");
      ui::user::setChecked(e.get<ui::CheckBox>("DBCheckBox37"), true);
      ui::user::setChecked(e.get<ui::CheckBox>("chkRetencaoICMSFrete"), true);
      screen.clearMessages();
      ui::user::typeText(e.get<ui::Edit>("edtCFOPICMSFrete"), c.cfop);
      ui::user::leave(e);
      EXPECT_EQ(valor(e, "RETENCAO_ICMS_FRETE_CFOP_DESC"), c.descricao);
      if (*c.erro) {
        ASSERT_EQ(screen.messages().size(), 1u);
        EXPECT_EQ(screen.messages().front().message.text, c.erro);
        EXPECT_EQ(valor(e, "RETENCAO_ICMS_FRETE_CFOP"), "<null>");
      } else {
        EXPECT_TRUE(screen.messages().empty());
      }
    });
  }
}

TEST_F(AbaFaturamentoTest, ReversalMovementMustBeAnEntryOutsideTheAverageCost) {
  struct Caso {
    const char* tipo;
    bool recusado;
  };
  // 11 and 12 are entries of a species outside the cost; 13 adjusts the average cost; 20 is an exit.
  const Caso casos[] = {{"11", false}, {"13", true}, {"20", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento&) {
      ui::user::choose(e.pageControl("PageControl4"), "Cancelamento Nota");
      screen.clearMessages();
      ui::user::typeText(e.get<ui::Edit>("dbeTipoMovEstoqueEstorno"), c.tipo);
      ui::user::leave(e);
      if (c.recusado) {
        ASSERT_EQ(screen.messages().size(), 1u);
        EXPECT_EQ(
            screen.messages().front().message.text,
            "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e "
            "que não incida no Custo Médio.");
        EXPECT_TRUE(e.get<ui::Edit>("dbeTipoMovEstoqueEstorno").focused());
      } else {
        EXPECT_TRUE(screen.messages().empty());
      }
    });
  }
}

}  // namespace
}  // namespace zavro::parametros

namespace zavro::parametros {
namespace {

TEST_F(AbaFaturamentoTest, DestinationLookupFollowsChamberAddressingAndStoresIdAndCode) {
  struct Caso {
    int camara;
    const char* filtro;
  };
  for (const Caso& c : {Caso{0, "id_camara is null"}, Caso{1, "id_camara is not null"}}) {
    SCOPED_TRACE(c.camara);
    pesquisas.clear();
    respostaPesquisa = db::Variant(3.0);
    altera([&](TF_ParametrosVendaDetalhe& e, AbaFaturamento& aba) {
      e.PermiteEnderecarCamara = c.camara;
      ui::user::choose(e.pageControl("PageControl4"), "Cancelamento Nota");
      ui::user::setChecked(e.get<ui::CheckBox>("cxRetornoAutomatico"), true);
      aba.btnDestinoClick();
      ASSERT_EQ(pesquisas.size(), 1u);
      EXPECT_NE(pesquisas[0].sql.find(c.filtro), std::string::npos);
      EXPECT_EQ(pesquisas[0].colunaResultado, 3);
      EXPECT_EQ(valor(e, "ID_DESTINO_RECEPCAO"), "3");
      EXPECT_EQ(valor(e, "CODIGO_DESTINO"), "30");
      EXPECT_EQ(valor(e, "DESC_DESTINO_RECEP"), "GRAXARIA (DESCARTE)");
    });
  }
}

}  // namespace
}  // namespace zavro::parametros
