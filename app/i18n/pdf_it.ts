<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Impossibile leggere il file come documento PDF, oppure è protetto da password.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Impossibile disegnare questa pagina.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>Impossibile salvare il documento PDF.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>Questo PDF è firmato. Salvare le modifiche sopra di esso ne invalida la firma: salvarle come copia per mantenere intatto il file firmato.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (modificato)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>Impossibile esportare la pagina come immagine.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Ruota pagina</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Prima</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Sposta pagina su</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Dopo</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Sposta pagina giù</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Aggiungi pagine da file PDF…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Salva pagina come immagine…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Azioni pagina</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Pagine aggiunte</translation>
    </message>
</context>
</TS>
