# The lookup dialog opened from code fields of the editor, in the plug-in as the
# host loads it: its operator list, the preselected operator and a filtered search.
expect-form TF_ParametrosVenda
click btnAltera
expect-form TF_ParametrosVendaDetalhe
# The company selector reads its list once the companies are open.
expect DBLookupComboBox1 text "( 01) FRIGORÍFICO BOI FORTE S.A."

# F3 on "Transportadora": every active transport company, searched from its start.
key DBEdit5 F3
expect-form TF_PesquisaGlobalXE
expect ComboBox2 items "Iniciado|Finalizado|Contendo|=|<|<=|>|>=|<>"
expect ComboBox2 item "Iniciado"
expect ComboBox1 item "Descrição"
expect DBGrid1 rows "3"
choose ComboBox2 "Contendo"
type Word_Search "ltda"
click B_Localiza
expect-no-message
expect DBGrid1 rows "2"
# One row found closes the dialog with its code.
choose ComboBox2 "Iniciado"
type Word_Search "expresso"
click B_Localiza
expect-form TF_ParametrosVendaDetalhe
expect-field SEQUENCIAL_TRANSPORTADORA "4"

# The "…" button of "Categoria Saída" (page "Transferência"): searched from the end.
choose PGC_Bottom "Transferência"
click SpeedButton27
expect-form TF_PesquisaGlobalXE
expect ComboBox2 item "Finalizado"
type Word_Search "entre"
click B_Localiza
expect DBGrid1 rows "0"
type Word_Search "filiais"
click B_Localiza
expect-form TF_ParametrosVendaDetalhe
expect-field CATEGORIA_TRANSFERENCIA "3"

answer no
click B_Sair
expect-message confirmation "Dados alterados. Deseja gravar o registro?"
expect-form TF_ParametrosVenda
close
