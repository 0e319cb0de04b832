#include "parametros/editor/abas/expedicao.h"

#include "parametros/dialogs/f_detalhe_expedicao.h"
#include "parametros/editor/abas/leituras_expedicao.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::parametros {

namespace {

using namespace kit;
using T = TipoLinha;

constexpr const char* kGrade = "cxDBVerticalGrid1";

constexpr LinhaGrade kLinhas[] = {
    {.nome = "cxDBVerticalGrid1CategoryRow1", .tipo = T::Categoria, .legenda = "Tipo Expedição"},
    {.nome = "cxDBVerticalGrid1TIPO_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow1",
     .tipo = T::Radio,
     .legenda = "Tipo Expedição",
     .coluna = "TIPO_EXPEDICAO",
     .itens = "Leitor|Balança",
     .valores = "L|B"},
    {.nome = "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST",
     .categoria = "cxDBVerticalGrid1CategoryRow1",
     .tipo = T::Alterna,
     .legenda = "Utiliza Etiqueta Rastreabilidade",
     .coluna = "UTILIZA_ETIQUETA_RAST",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1CategoryRow2", .tipo = T::Categoria, .legenda = "Tipo Balança"},
    {.nome = "cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow2",
     .tipo = T::Radio,
     .legenda = "Tipo Balança",
     .coluna = "TIPO_BALANCA_EXPEDICAO",
     .itens = "Líder|Toledo",
     .valores = "L|T"},
    {.nome = "cxDBVerticalGrid1CategoryRow3", .tipo = T::Categoria, .legenda = "Execução Fechamento"},
    {.nome = "cxDBVerticalGrid1FECHAMENTO_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow3",
     .tipo = T::Radio,
     .legenda = "Execução Fechamento",
     .coluna = "FECHAMENTO_EXPEDICAO",
     .itens = "Expedição|Faturamento",
     .valores = "E|F"},
    {.nome = "cxDBVerticalGrid1UTILIZA_CONTROLE_CSN",
     .categoria = "cxDBVerticalGrid1CategoryRow3",
     .tipo = T::Alterna,
     .legenda = "Utiliza Controle de Certificado",
     .coluna = "UTILIZA_CONTROLE_CSN",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1CategoryRow4", .tipo = T::Categoria, .legenda = "Outros"},
    {.nome = "cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Imprime Etiqueta Automático",
     .coluna = "IMPRESSAO_ETIQUETA_AUTOMATICO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1EXIBE_OPCAO_NAO_ACEITA_ENCERRA",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Exibe Opção \"Não Aceita o Produto e Encerra\", nas Mensagens de Peso fora do limite",
     .coluna = "EXIBE_OPCAO_NAO_ACEITA_ENCERRA",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1IMPRIME_PESO_BRUTO_ROMANEIO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Imprime o Peso Bruto no Romaneio de Expedição",
     .coluna = "IMPRIME_PESO_BRUTO_ROMANEIO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1SOLICITA_PLACA_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Solicita Placa do Caminhão na Expedição",
     .coluna = "SOLICITA_PLACA_EXPEDICAO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Bloqueia Expedição de Produtos com Data Validade inferior ao prazo de entrega",
     .coluna = "TRAVA_DATA_VALIDADE_EXPEDICAO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA",
     .categoria = "cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAO",
     .tipo = T::Spin,
     .legenda = "A partir de quantos dias:  ",
     .coluna = "LIMITE_DIAS_ENTREGA"},
    {.nome = "cxDBVerticalGrid1EXPEDE_PRODUTO_TERCEIRO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Expede Produto de Terceiro",
     .coluna = "EXPEDE_PRODUTO_TERCEIRO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1UTILIZA_DATA_PRODUCAO_RECEPCAO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Validar Data Produção",
     .coluna = "UTILIZA_DATA_PRODUCAO_RECEPCAO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1DESAB_ESTABILIZACAO_PESAGEM",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Desabilitar Estabilização Balança na Pesagem  Manual",
     .coluna = "DESAB_ESTABILIZACAO_PESAGEM",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1IMPRIMIR_DATA_ABATE_ETIQUETA",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Imprimir Data de Abate na Expedição",
     .coluna = "IMPRIMIR_DATA_ABATE_ETIQUETA",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Validar Sexo do Produto com Etiqueta da Rastreabilidade",
     .coluna = "VALIDAR_SEXO_PRODUTO_EXPEDICAO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1SOLICITA_DATA_ABATE",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Informar Data Abate na Expedição por Balança",
     .coluna = "SOLICITA_DATA_ABATE",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1MANTER_MARCADO_F4_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Manter Marcado \"F4 - Leitura Etiqueta\" na Expedição após cada Pesagem",
     .coluna = "MANTER_MARCADO_F4_EXPEDICAO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1EXIBE_PROD_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Imprimir os Itens da Composição no Relatório de Conferência Expedição",
     .coluna = "EXIBE_PROD_EXPEDICAO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1EXIBE_PROD_PAI_COMPOSICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Imprimir itens \"Pai\" da composição no Mapa Entrega/Comprovante Entrega",
     .coluna = "EXIBE_PROD_PAI_COMPOSICAO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1REVALIDAR_VALOR_PEDIDO_MIN_EXP",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Revalidar Valor Pedido Mínimo no Encerramento da Expedição",
     .coluna = "REVALIDAR_VALOR_PEDIDO_MIN_EXP",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1EXPEDICAO_MANUAL_SIMPLIFICADA",
     .categoria = "cxDBVerticalGrid1CategoryRow4",
     .tipo = T::Alterna,
     .legenda = "Ativar o processo simplificado de expedição manual no faturamento",
     .coluna = "EXPEDICAO_MANUAL_SIMPLIFICADA",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1CategoryRow5", .tipo = T::Categoria, .legenda = "Peso"},
    {.nome = "cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow5",
     .tipo = T::Numero,
     .legenda = "Mínimo (%)",
     .coluna = "PESO_MINIMO_EXPEDICAO",
     .formato = ",0.00"},
    {.nome = "cxDBVerticalGrid1PESO_MAXIMO_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow5",
     .tipo = T::Numero,
     .legenda = "Máximo (%)",
     .coluna = "PESO_MAXIMO_EXPEDICAO",
     .formato = ",0.00"},
    {.nome = "cxDBVerticalGrid1PESO_LIMITE_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow5",
     .tipo = T::Numero,
     .legenda = "Limite (%)",
     .coluna = "PESO_LIMITE_EXPEDICAO",
     .formato = ",0.00"},
    {.nome = "cxDBVerticalGrid1CategoryRow6",
     .tipo = T::Categoria,
     .legenda = "Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida"},
    {.nome = "cxDBVerticalGrid1IMPRIME_ETQ_CLIENTE_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow6",
     .tipo = T::Radio,
     .legenda = "Forma de Impressão",
     .coluna = "IMPRIME_ETQ_CLIENTE_EXPEDICAO",
     .itens = "Não Imprime|Conforme Cadastro do Produto|Conforme Opção do Usuário (Manual)",
     .valores = "N|P|U"},
    {.nome = "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO",
     .categoria = "cxDBVerticalGrid1CategoryRow6",
     .tipo = T::ListaConsulta,
     .legenda = "Layout Etiqueta",
     .coluna = "LAYOUT_ETQ_CLIENTE_EXPEDICAO",
     .lista = "Q_LayoutEtiqueta|Código|Descrição"},
    {.nome = "VG_UTILIZA_ETQ_CLIENTE_CARNE_OSSO",
     .categoria = "cxDBVerticalGrid1CategoryRow6",
     .tipo = T::Alterna,
     .legenda = "Utiliza Layout Específico para Carne com Osso",
     .coluna = "UTILIZA_LAYOUT_CARNE_OSSO_EXP",
     .itens = "1|0"},
    {.nome = "VG_LAYOUT_ETIQUETA_CLIENTE",
     .categoria = "VG_UTILIZA_ETQ_CLIENTE_CARNE_OSSO",
     .tipo = T::ListaConsulta,
     .legenda = "Layout Etiqueta",
     .coluna = "LAYOUT_CLIENTE_CARNE_OSSO",
     .lista = "Q_LayoutEtiquetaClienteOsso|Código|Descrição"},
    {.nome = "cxDBVerticalGrid1CategoryRow7",
     .tipo = T::Categoria,
     .legenda = "Controle Logística",
     .recolhida = true},
    {.nome = "cxDBVerticalGrid1CategoryRow8",
     .categoria = "cxDBVerticalGrid1CategoryRow7",
     .tipo = T::Categoria,
     .legenda = "E-mail"},
    {.nome = "cxDBVerticalGrid1CategoryRow9",
     .categoria = "cxDBVerticalGrid1CategoryRow8",
     .tipo = T::Categoria,
     .legenda = "Divergência de Tara"},
    {.nome = "VG_ID_AUTO_TEXTO_TARA_LOGISTICA",
     .categoria = "cxDBVerticalGrid1CategoryRow9",
     .tipo = T::ListaConsulta,
     .legenda = "Auto Texto",
     .coluna = "ID_AUTO_TEXTO_TARA_LOGISTICA",
     .lista = "Q_AutoTexto|Código|Descrição"},
    {.nome = "VG_EMAIL_DEST_TARA_LOGISTICA",
     .categoria = "cxDBVerticalGrid1CategoryRow9",
     .tipo = T::Texto,
     .legenda = "Destinatário",
     .coluna = "EMAIL_DEST_TARA_LOGISTICA"},
    {.nome = "cxDBVerticalGrid1CategoryRow10",
     .categoria = "cxDBVerticalGrid1CategoryRow8",
     .tipo = T::Categoria,
     .legenda = "Capacidade Excedida",
     .recolhida = true},
    {.nome = "VG_ID_AUTO_TEXTO_EXPED_LOGISTICA",
     .categoria = "cxDBVerticalGrid1CategoryRow10",
     .tipo = T::ListaConsulta,
     .legenda = "Auto Texto",
     .coluna = "ID_AUTO_TEXTO_EXPED_LOGISTICA",
     .lista = "Q_AutoTexto|Código|Descrição"},
    {.nome = "VG_EMAIL_DEST_EXPED_LOGISTICA",
     .categoria = "cxDBVerticalGrid1CategoryRow10",
     .tipo = T::Texto,
     .legenda = "Destinatário",
     .coluna = "EMAIL_DEST_EXPED_LOGISTICA"},
    {.nome = "cxDBVerticalGrid1CategoryRow11",
     .categoria = "cxDBVerticalGrid1CategoryRow7",
     .tipo = T::Categoria,
     .legenda = "Controle FIFO/ FEFO"},
    {.nome = "VG_DIAS_ALERTA_PEPS",
     .categoria = "cxDBVerticalGrid1CategoryRow11",
     .tipo = T::Numero,
     .legenda = "Quantidade dias Alerta",
     .coluna = "DIAS_ALERTA_PEPS"},
    {.nome = "VG_DIAS_BLOQUEIO_PEPS",
     .categoria = "cxDBVerticalGrid1CategoryRow11",
     .tipo = T::Numero,
     .legenda = "Quantidade dias Bloqueio",
     .coluna = "DIAS_BLOQUEIO_PEPS"},
    {.nome = "VG_INCLUIR_DEVOLUCAO_PEPS",
     .categoria = "cxDBVerticalGrid1CategoryRow11",
     .tipo = T::Alterna,
     .legenda = "Considerar caixas de devoluções no controle",
     .coluna = "INCLUIR_DEVOLUCAO_PEPS",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1CategoryRow12",
     .tipo = T::Categoria,
     .legenda = "Armazenagem Terceiros",
     .recolhida = true},
    {.nome = "VG_TIPO_MOV_ARMAZENAGEM",
     .categoria = "cxDBVerticalGrid1CategoryRow12",
     .tipo = T::ListaConsulta,
     .legenda = "Mov. Entrada Estoque Armazem",
     .coluna = "TIPO_MOV_ARMAZENAGEM",
     .lista = "Q_TipoMovimentacao|Código|Descrição"},
    {.nome = "VG_UTILIZA_REMESSA_ARMAZENAGEM",
     .categoria = "cxDBVerticalGrid1CategoryRow12",
     .tipo = T::Alterna,
     .legenda = "Remessa Armazenagem Central Logística",
     .coluna = "UTILIZA_REMESSA_ARMAZENAGEM",
     .itens = "1|0"},
    {.nome = "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM",
     .categoria = "VG_UTILIZA_REMESSA_ARMAZENAGEM",
     .tipo = T::Texto,
     .legenda = "Diretório Padrão Troca Arquivos",
     .coluna = "DIRETORIO_ARQUIVO_ARMAZENAGEM"},
    {.nome = "VG_TIPO_MOV_DEV_ARMAZEM",
     .categoria = "VG_UTILIZA_REMESSA_ARMAZENAGEM",
     .tipo = T::ListaConsulta,
     .legenda = "Mov. Devolução Estoque Armazenagem",
     .coluna = "TIPO_MOV_DEV_ARMAZEM",
     .lista = "Q_TipoMovimentacao|Código|Descrição"},
    {.nome = "cxDBVerticalGrid1CategoryRow13",
     .tipo = T::Categoria,
     .legenda = "Controle Balanção",
     .recolhida = true},
    {.nome = "cxDBVerticalGrid1CategoryRow14",
     .categoria = "cxDBVerticalGrid1CategoryRow13",
     .tipo = T::Categoria,
     .legenda = "Balanção X Carregamento"},
    {.nome = "VG_PESO_MINIMO_BALANCAO",
     .categoria = "cxDBVerticalGrid1CategoryRow14",
     .tipo = T::Numero,
     .legenda = "Limite Peso Menor (Kg)",
     .coluna = "PESO_MINIMO_BALANCAO",
     .formato = ",0.000;-,0.000"},
    {.nome = "VG_PESO_MAXIMO_BALANCAO",
     .categoria = "cxDBVerticalGrid1CategoryRow14",
     .tipo = T::Numero,
     .legenda = "Limite Peso Maior (Kg)",
     .coluna = "PESO_MAXIMO_BALANCAO",
     .formato = ",0.000;-,0.000"},
    {.nome = "VG_TARA_MAXIMA_BALANCAO",
     .categoria = "cxDBVerticalGrid1CategoryRow14",
     .tipo = T::Numero,
     .legenda = "Limite Tara Maior (Kg)",
     .coluna = "TARA_MAXIMA_BALANCAO",
     .formato = ",0.000;-,0.000"},
    {.nome = "VG_TARA_MINIMA_BALANCAO",
     .categoria = "cxDBVerticalGrid1CategoryRow14",
     .tipo = T::Numero,
     .legenda = "Limite Tara Menor (Kg)",
     .coluna = "TARA_MINIMA_BALANCAO",
     .formato = ",0.000;-,0.000"},
    {.nome = "VG_PESO_MEDIO_PALLET",
     .categoria = "cxDBVerticalGrid1CategoryRow14",
     .tipo = T::Numero,
     .legenda = "Peso Médio Pallet (Kg)",
     .coluna = "PESO_MEDIO_PALLET",
     .formato = ",0.000;-,0.000"},
    {.nome = "VG_PESO_MEDIO_GANCHO",
     .categoria = "cxDBVerticalGrid1CategoryRow14",
     .tipo = T::Numero,
     .legenda = "Peso Médio Gancho (Kg)",
     .coluna = "PESO_MEDIO_GANCHO",
     .formato = ",0.000;-,0.000"},
    {.nome = "cxDBVerticalGrid1CategoryRow15",
     .categoria = "cxDBVerticalGrid1CategoryRow13",
     .tipo = T::Categoria,
     .legenda = "Diversos"},
    {.nome = "VG_PERCENTUAL_TOLERANCIA_TARA",
     .categoria = "cxDBVerticalGrid1CategoryRow15",
     .tipo = T::Numero,
     .legenda = "Tolerância Tara (%)",
     .coluna = "PERCENTUAL_TOLERANCIA_TARA",
     .formato = ",0.00"},
    {.nome = "VG_PERCENTUAL_TOLERANCIA_CARGA",
     .categoria = "cxDBVerticalGrid1CategoryRow15",
     .tipo = T::Numero,
     .legenda = "Tolerância Carga sobre Capacidade (%)",
     .coluna = "PERCENTUAL_TOLERANCIA_CARGA",
     .formato = ",0.00"},
    {.nome = "VG_PERMITE_PESAGEM_MULT_ROMANEIO",
     .categoria = "cxDBVerticalGrid1CategoryRow15",
     .tipo = T::Alterna,
     .legenda = "Permite Selecionar a Pesagem em mais de um Romaneio",
     .coluna = "PERMITE_PESAGEM_MULT_ROMANEIO",
     .itens = "1|0"},
    {.nome = "cxDBVerticalGrid1CategoryRow16", .tipo = T::Categoria, .legenda = "Expedição Tendal"},
    {.nome = "cxDBVerticalGrid1DBEditorRow8",
     .categoria = "cxDBVerticalGrid1CategoryRow16",
     .tipo = T::Alterna,
     .legenda = "Utilizar Confirmação de Peso na Expedição de Tendal",
     .coluna = "CONFIRMA_PESO_EXPEDICAO_TENDAL",
     .itens = "1|0"},
    {.nome = "VG_EXCECOES",
     .categoria = "cxDBVerticalGrid1DBEditorRow8",
     .tipo = T::Botao,
     .legenda = "Exceções",
     .legendaBotao = "Incluir exeções",
     .somenteLeitura = true},
    {.nome = "cxDBVerticalGrid1CategoryRow17", .tipo = T::Categoria, .legenda = "Separação"},
    {.nome = "cxDBVerticalGrid1CategoryRow18",
     .categoria = "cxDBVerticalGrid1CategoryRow17",
     .tipo = T::Categoria,
     .legenda = "Ordem Separação "},
    {.nome = "VG_UTILIZA_AREA_SEPARACAO",
     .categoria = "cxDBVerticalGrid1CategoryRow18",
     .tipo = T::Alterna,
     .legenda = "Utiliza Área de Separação",
     .coluna = "UTILIZA_AREA_SEPARACAO",
     .itens = "1|0",
     .recolhida = true},
    {.nome = "VG_ID_CAMARA_SEPARACAO",
     .categoria = "VG_UTILIZA_AREA_SEPARACAO",
     .tipo = T::ListaConsulta,
     .legenda = "Câmara",
     .coluna = "ID_CAMARA_SEPARACAO",
     .lista = "Q_Camaras|Código|Descrição"},
    {.nome = "VG_DIVIDIR_PROCESSO_SEPARACAO",
     .categoria = "cxDBVerticalGrid1CategoryRow18",
     .tipo = T::Alterna,
     .legenda = "Dividir Processo de Separação (Peso Fixo e Variável)",
     .coluna = "DIVIDIR_PROCESSO_SEPARACAO",
     .itens = "1|0"},
    {.nome = "VG_DIVIDIR_SEPARACAO_POR_GRUPO",
     .categoria = "cxDBVerticalGrid1CategoryRow18",
     .tipo = T::Alterna,
     .legenda = "Dividir processo por Grupo de Separação",
     .coluna = "DIVIDIR_SEPARACAO_POR_GRUPO",
     .itens = "1|0"},
    {.nome = "VG_ID_LAYOUT_ETQ_CARRINHO",
     .categoria = "cxDBVerticalGrid1CategoryRow18",
     .tipo = T::ListaConsulta,
     .legenda = "Layout Etiqueta Carrinho",
     .coluna = "ID_LAYOUT_ETQ_CARRINHO",
     .lista = "Q_Layout|Código|Descrição"},
    {.nome = "VG_ID_LAYOUT_ETQ_CLIENTE",
     .categoria = "cxDBVerticalGrid1CategoryRow18",
     .tipo = T::ListaConsulta,
     .legenda = "Layout Etiqueta Cliente",
     .coluna = "ID_LAYOUT_ETQ_CLIENTE",
     .lista = "Q_Layout|Código|Descrição"},
    {.nome = "VG_TIPO_TAMANHO_ETIQUETA_LOTE",
     .categoria = "cxDBVerticalGrid1CategoryRow18",
     .tipo = T::Radio,
     .legenda = "Tamanho Carrinho (Peso Fixo)",
     .coluna = "TIPO_TAMANHO_ETIQUETA_LOTE",
     .itens = "Único|A Cada",
     .valores = "0|1"},
    {.nome = "VG_QUANTIDADE_ITENS_ETQ_LOTE",
     .categoria = "VG_TIPO_TAMANHO_ETIQUETA_LOTE",
     .tipo = T::Spin,
     .legenda = "Quantidade (Ítens)",
     .coluna = "QUANTIDADE_ITENS_ETQ_LOTE"},
    {.nome = "VG_SEPARACAO_PRODUTOS_POR_LOTE",
     .categoria = "cxDBVerticalGrid1CategoryRow18",
     .tipo = T::Radio,
     .legenda = "Separação de Produtos por Lote",
     .coluna = "SEPARACAO_PRODUTOS_POR_LOTE",
     .itens = "Somente codbar EAN|Codbar EAN ou Manual|Somente Manual",
     .valores = "0|1|2"},
    {.nome = "VG_TIPO_TAMANHO_CARRINHO",
     .categoria = "cxDBVerticalGrid1CategoryRow18",
     .tipo = T::Radio,
     .legenda = "Tamanho Carrinho (Peso Variável)",
     .coluna = "TIPO_TAMANHO_CARRINHO",
     .itens = "Único|A Cada",
     .valores = "0|1"},
    {.nome = "VG_QUANTIDADE_ITENS_CARRINHO",
     .categoria = "VG_TIPO_TAMANHO_CARRINHO",
     .tipo = T::Spin,
     .legenda = "Quantidade (Ítens)",
     .coluna = "QUANTIDADE_ITENS_CARRINHO"},
    {.nome = "cxDBVerticalGrid1CategoryRow19",
     .categoria = "cxDBVerticalGrid1CategoryRow17",
     .tipo = T::Categoria,
     .legenda = "Embarque"},
    {.nome = "VG_UTILIZA_ETIQUETA_VEICULO",
     .categoria = "cxDBVerticalGrid1CategoryRow19",
     .tipo = T::Alterna,
     .legenda = "Utiliza etiqueta de Identificação do Veículo",
     .coluna = "UTILIZA_ETIQUETA_VEICULO",
     .itens = "1|0"},
    {.nome = "VG_ID_LAYOUT_ETQ_CAMINHAO",
     .categoria = "VG_UTILIZA_ETIQUETA_VEICULO",
     .tipo = T::ListaConsulta,
     .legenda = "Layout Etiqueta",
     .coluna = "ID_LAYOUT_ETQ_CAMINHAO",
     .lista = "Q_Layout|Código|Descrição"},
    {.nome = "VG_FORMA_CONFERENCIA_EMBARQUE",
     .categoria = "cxDBVerticalGrid1CategoryRow19",
     .tipo = T::Radio,
     .legenda = "Forma Conferência",
     .coluna = "FORMA_CONFERENCIA_EMBARQUE",
     .itens = "Contagem|Leitura de Etiquetas",
     .valores = "0|1"},
    {.nome = "cxDBVerticalGrid1CategoryRow20",
     .tipo = T::Categoria,
     .legenda = "Permissão por Estação de Trabalho"},
    {.nome = "VG_ATIVA_PERMISSAO_ESTACAO_TRABALHO",
     .categoria = "cxDBVerticalGrid1CategoryRow20",
     .tipo = T::Alterna,
     .legenda = "Utiliza Permissão por Estação de Trabalho",
     .coluna = "PERMISSAO_ESTACAO_EXPEDICAO",
     .itens = "1|0"},
    {.nome = "VG_ESTACOES_TRABALHO_CAIXARIA",
     .categoria = "cxDBVerticalGrid1CategoryRow20",
     .tipo = T::Botao,
     .legenda = "Estações de Trabalho Caixaria",
     .legendaBotao = "Incluir Estações de Trabalho",
     .somenteLeitura = true},
    // Read-only like its twin: the row shows the list and is bound to no column.
    {.nome = "VG_ESTACOES_TRABALHO_CARNE_OSSO",
     .categoria = "cxDBVerticalGrid1CategoryRow20",
     .tipo = T::Botao,
     .legenda = "Estações de Trabalho Carne com Osso",
     .somenteLeitura = true},
};

// A change clears a dependent row; the show steps only switch the rows.
constexpr Dependencia kDependencias[] = {
    {.controlador = "cxDBVerticalGrid1TIPO_EXPEDICAO",
     .ligado = "L",
     .inverso = true,
     .dependentes = "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST",
     .acao = AcaoDependencia::OcultaZera},
    {.controlador = "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST",
     .dependentes = "cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO",
     .acao = AcaoDependencia::OcultaZera},
    {.controlador = "cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO",
     .ligado = "L",
     .inverso = true,
     .dependentes = "cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO",
     .acao = AcaoDependencia::Define,
     .tambemAoMudar = "cxDBVerticalGrid1FECHAMENTO_EXPEDICAO"},
    {.controlador = "cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAO",
     .diferenteDeZero = true,
     .dependentes = "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA",
     .acao = AcaoDependencia::Visivel,
     .passo = Passo::HabilitaDesabilitaSubNiveisExpedicao},
    {.controlador = "VG_UTILIZA_REMESSA_ARMAZENAGEM",
     .diferenteDeZero = true,
     .dependentes = "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM",
     .passo = Passo::HabilitaDesabilitaSubNiveisExpedicao,
     .somenteEdicao = true},
    {.controlador = "VG_UTILIZA_REMESSA_ARMAZENAGEM",
     .diferenteDeZero = true,
     .dependentes = "VG_TIPO_MOV_DEV_ARMAZEM",
     .acao = AcaoDependencia::Visivel,
     .passo = Passo::HabilitaDesabilitaSubNiveisExpedicao},
    {.controlador = "VG_UTILIZA_AREA_SEPARACAO",
     .diferenteDeZero = true,
     .dependentes = "VG_ID_CAMARA_SEPARACAO",
     .passo = Passo::HabilitaDesabilitaSubNiveisExpedicao},
    {.controlador = "VG_UTILIZA_ETIQUETA_VEICULO",
     .diferenteDeZero = true,
     .dependentes = "VG_ID_LAYOUT_ETQ_CAMINHAO",
     .passo = Passo::HabilitaDesabilitaSubNiveisExpedicao},
    {.controlador = "VG_TIPO_TAMANHO_CARRINHO",
     .diferenteDeZero = true,
     .dependentes = "VG_QUANTIDADE_ITENS_CARRINHO",
     .passo = Passo::HabilitaDesabilitaSubNiveisExpedicao},
    {.controlador = "VG_TIPO_TAMANHO_ETIQUETA_LOTE",
     .diferenteDeZero = true,
     .dependentes = "VG_QUANTIDADE_ITENS_ETQ_LOTE",
     .passo = Passo::HabilitaDesabilitaSubNiveisExpedicao},
    {.controlador = "cxDBVerticalGrid1DBEditorRow8",
     .dependentes = "VG_EXCECOES",
     .acao = AcaoDependencia::Botao,
     .passo = Passo::HabilitaDesabilitaSubNiveisExpedicao},
    // The workstation buttons save the record before their dialog opens.
    {.controlador = "VG_ATIVA_PERMISSAO_ESTACAO_TRABALHO",
     .dependentes = "VG_ESTACOES_TRABALHO_CAIXARIA|VG_ESTACOES_TRABALHO_CARNE_OSSO",
     .acao = AcaoDependencia::Botao,
     .passo = Passo::HabilitaBotoesExpedicao,
     .exigeAlteracao = true},
};

constexpr Consulta kListas[] = {
    {.nome = "Q_LayoutEtiqueta",
     .sql = "select /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" from ZAVRO_VEN.LAYOUT_EXP "
            "WHERE "
            "ativo = 1"},
    {.nome = "Q_LayoutEtiquetaClienteOsso",
     .sql = "select /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" from ZAVRO_VEN.LAYOUT_EXP "
            "WHERE "
            "ativo = 1"},
    {.nome = "Q_Layout",
     .sql = " SELECT /*PRG#4512*/ descricao \"Descrição\", id_layout_exp \"Código\"\n   FROM "
            "zavro_ven.layout_exp\n"
            "   WHERE ativo = 1\n     AND novo_layout = 1"},
    {.nome = "Q_AutoTexto",
     .sql = "SELECT /*PRG #4087*/ ATXT.ID_AUTO_TEXTO \"Código\",\n       ATXT.NOME  \"Descrição\",           "
            "        \n"
            "       ATXT.ASSUNTO \"Assunto\"                    \n  FROM ZAVRO.AUTO_TEXTO ATXT               "
            "      \n"
            " WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 5          \n ORDER BY ATXT.ID_AUTO_TEXTO ASC             "
            "    "},
    {.nome = "Q_TipoMovimentacao",
     .sql =
         "SELECT /* PRG4512 */ t.codigo_tipo_movimentacao \"Código\", t.descricao \"Descrição\", t.operacao "
         "\"Operação\"\n  FROM zavro_mat.tipo_movimentacao t\n WHERE t.operacao = 'E'\n ORDER BY "
         "t.descricao"},
    {.nome = "Q_Camaras",
     .sql = "SELECT descricao \"Descrição\", id_camara \"Código\"\n  FROM ZAVRO_MAT.CAMARA WHERE ativo = 1 "},
};

constexpr Controle kRodape[] = {
    {.tipo = Tipo::Painel, .nome = "Panel_Expedicao"},
    {.tipo = Tipo::Botao, .nome = "b_Expandir", .legenda = "+", .pai = "Panel_Expedicao"},
    {.tipo = Tipo::Botao, .nome = "b_Retrair", .legenda = "-", .pai = "Panel_Expedicao", .mesmaLinha = true},
};

// One row per workstation allowed in the mode, by name (the bind picks the mode's flag).
constexpr std::string_view kEstacoesSql =
    "select pb.nome_alias\n"
    "  from zavro_ven.parametros_estacao_expedicao pe\n"
    "     , zavro_pcp.parametro_balanca pb\n"
    " where pb.id_parametro_balanca = pe.id_parametro_balanca\n"
    "   and pb.codigo_empresa = :codigo_empresa\n"
    "   and ((:caixaria = 1 and pe.permite_caixaria = 1) or (:caixaria = 0 and pe.permite_carne_com_osso = "
    "1))\n"
    " order by pb.nome_alias";

constexpr AparenciaGrade kAparencia{
    .larguraCabecalho = 460, .conteudoEditavel = "cxStyle2", .conteudoSomenteLeitura = "cxStyle3"};

// The lookup rows' lists are declared before the rows that show them.
ui::VerticalGrid& criaGrade(TF_ParametrosVendaDetalhe& editor) {
  for (const Consulta& c : kListas) editor.declaraConsulta(c);
  return editor.kit.grade(editor.sheet("TabSheetExp"), kGrade, kLinhas, kAparencia);
}

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaExpedicao>(editor);
}

}  // namespace

extern const RegistroAba aba_expedicao;
const RegistroAba aba_expedicao{.ordem = 60, .folha = "TabSheetExp", .cria = &cria};

AbaExpedicao::AbaExpedicao(TF_ParametrosVendaDetalhe& editor)
    : cxDBVerticalGrid1(criaGrade(editor)), editor_(editor) {
  editor.kit.dependencias(kDependencias);
  editor.kit.cria(editor.sheet("TabSheetExp"), kRodape);
  editor.get<ui::SpeedButton>("b_Expandir").setHint("Expandir Ítens");
  editor.get<ui::SpeedButton>("b_Retrair").setHint("Retrair Ítens");
  editor.get<ui::SpeedButton>("b_Expandir").onClick = [this](ui::Component&) { b_ExpandirClick(); };
  editor.get<ui::SpeedButton>("b_Retrair").onClick = [this](ui::Component&) { b_RetrairClick(); };
  editor.get<ui::VGridRow>("VG_EXCECOES").setStyle(ui::RowStyle::Grey);

  // Display texts are read each time a row is painted.
  editor.get<ui::VGridRow>("VG_EXCECOES").onGetDisplayText = [this](ui::VGridRow&, std::string& texto) {
    texto = editor_.ExcecoesExpedicao;
  };
  editor.get<ui::VGridRow>("VG_ESTACOES_TRABALHO_CAIXARIA").onGetDisplayText =
      [this](ui::VGridRow&, std::string& texto) { texto = estacoesTrabalho(1); };
  editor.get<ui::VGridRow>("VG_ESTACOES_TRABALHO_CARNE_OSSO").onGetDisplayText =
      [this](ui::VGridRow&, std::string& texto) { texto = estacoesTrabalho(0); };

  editor.get<ui::VGridRow>("VG_EXCECOES").onButtonClick = [this](ui::Component&) {
    cxDBVerticalGrid1DBEditorRow9EditPropertiesButtonClick();
  };
  editor.get<ui::VGridRow>("VG_ESTACOES_TRABALHO_CAIXARIA").onButtonClick = [this](ui::Component&) {
    VG_ESTACOES_TRABALHO_CAIXARIAEditPropertiesButtonClick();
  };
  editor.get<ui::VGridRow>("VG_ESTACOES_TRABALHO_CARNE_OSSO").onButtonClick = [this](ui::Component&) {
    VG_ESTACOES_TRABALHO_CARNE_OSSOEditPropertiesButtonClick();
  };

  abreExcecoes = [this] {
    auto dialogo = ui::makeForm<TF_ParametrosVendaDetalheExcecoes>(*editor_.kit.registro().connection(),
                                                                   editor_.kit.empresa(), pesquisa());
    dialogo->Abre();
  };
  abreEstacoes = [this](int caixaria) {
    auto dialogo = ui::makeForm<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao>(
        *editor_.kit.registro().connection(), editor_.kit.empresa(), pesquisa());
    dialogo->v_caixaria = caixaria;
    dialogo->Abre();
  };

  editor.passos.registra(Passo::MostraEtiquetaRastreabilidade, [this] { MostraEtiquetaRastreabilidade(); });
  editor.passos.registra(Passo::ExpandeTudoExpedicao, [this] { b_ExpandirClick(); });
  editor.passos.registra(Passo::FocaLayoutEtiquetaCliente, [this] { FocaLayoutEtiquetaCliente(); });
}

// The dialogs search through the editor's lookup dialog.
PesquisaExpedicao AbaExpedicao::pesquisa() const {
  return [this](const std::string& sql, int colunaResultado, int colunaPesquisa,
                const std::vector<forms::ParametroPesquisa>& binds) {
    return editor_.kit.pesquisa(kit::PedidoPesquisa{.sql = sql,
                                                    .colunaResultado = colunaResultado,
                                                    .colunaPesquisa = colunaPesquisa,
                                                    .parametros = binds});
  };
}

void AbaExpedicao::MostraEtiquetaRastreabilidade() {
  db::Query& r = editor_.kit.registro();
  if (!r.active()) return;
  const db::Field& tipo = r.fieldByName("TIPO_EXPEDICAO");
  editor_.get<ui::VGridRow>("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST")
      .setVisible(!tipo.isNull() && tipo.asString() == "B");
}

void AbaExpedicao::FocaLayoutEtiquetaCliente() {
  cxDBVerticalGrid1.setFocusedRow(
      &editor_.get<ui::VGridRow>("cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
  cxDBVerticalGrid1.setFocus();
}

void AbaExpedicao::b_ExpandirClick() {
  cxDBVerticalGrid1.expandAll();
}
void AbaExpedicao::b_RetrairClick() {
  cxDBVerticalGrid1.collapseAll();
}

std::string AbaExpedicao::estacoesTrabalho(int caixaria) const {
  db::Query q(editor_.kit.registro().connection());
  q.setSql(std::string(kEstacoesSql));
  const db::Field& empresa = editor_.kit.registro().fieldByName("CODIGO_EMPRESA");
  q.paramByName("codigo_empresa").setValue(empresa.isNull() ? db::Variant{} : db::Variant(empresa.asFloat()));
  q.paramByName("caixaria").setValue(db::Variant(static_cast<double>(caixaria)));
  q.open();
  return juntaLinhas(q, "nome_alias");
}

void AbaExpedicao::cxDBVerticalGrid1DBEditorRow9EditPropertiesButtonClick() {
  const db::Field& confirma = editor_.kit.registro().fieldByName("CONFIRMA_PESO_EXPEDICAO_TENDAL");
  if (confirma.isNull() || confirma.asString() != "1") return;
  if (abreExcecoes) abreExcecoes();
  editor_.ExcecoesExpedicao = leExcecoesExpedicao(editor_);
}

void AbaExpedicao::abreEstacoesTrabalho(int caixaria) {
  const db::Query& r = editor_.kit.registro();
  if (r.state() == db::DatasetState::Edit || r.state() == db::DatasetState::Insert) editor_.kit.gravaEEdita();
  if (abreEstacoes) abreEstacoes(caixaria);
}

void AbaExpedicao::VG_ESTACOES_TRABALHO_CAIXARIAEditPropertiesButtonClick() {
  abreEstacoesTrabalho(1);
}
void AbaExpedicao::VG_ESTACOES_TRABALHO_CARNE_OSSOEditPropertiesButtonClick() {
  abreEstacoesTrabalho(0);
}

}  // namespace zavro::parametros
