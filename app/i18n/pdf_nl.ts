<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Het bestand kon niet worden gelezen als PDF-document, of het is beveiligd met een wachtwoord.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Deze pagina kon niet worden getekend.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>Het PDF-document kon niet worden opgeslagen.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>Deze PDF is ondertekend. Wijzigingen eroverheen opslaan verbreekt de handtekening: sla ze op als kopie om het ondertekende bestand te behouden zoals het is.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (bewerkt)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>De pagina kon niet als afbeelding worden geëxporteerd.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Pagina draaien</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Eerder</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Pagina omhoog verplaatsen</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Pagina omlaag verplaatsen</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Pagina verwijderen</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Pagina's uit PDF-bestanden toevoegen…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Pagina opslaan als afbeelding…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Pagina's</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Paginaacties</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Pagina's toegevoegd</translation>
    </message>
</context>
</TS>
