type edt "Modelo ""A"" \r\n c:\\pasta" # comment
expect-message warning "um\rdois"
