<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Não foi possível ler o arquivo como documento PDF, ou ele está protegido por senha.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Não foi possível renderizar esta página.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>Não foi possível salvar o documento PDF.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>Este PDF está assinado. Salvar alterações sobre ele invalida a assinatura: salve-as como uma cópia para manter o arquivo assinado como está.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (editado)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>Não foi possível exportar a página como imagem.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Girar página</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Mover página para cima</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Mover página para baixo</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Excluir página</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Anexar páginas de arquivos PDF…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Salvar página como imagem…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Ações da página</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Páginas anexadas</translation>
    </message>
</context>
</TS>
