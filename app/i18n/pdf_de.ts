<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Die Datei konnte nicht als PDF-Dokument gelesen werden oder ist mit einem Passwort geschützt.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Diese Seite konnte nicht dargestellt werden.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>Das PDF-Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>Diese PDF-Datei ist signiert. Wenn Sie Änderungen darüber speichern, wird die Signatur ungültig: Speichern Sie sie als Kopie, damit die signierte Datei unverändert bleibt.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (bearbeitet)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>Die Seite konnte nicht als Bild exportiert werden.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Seite drehen</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Seite nach oben verschieben</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Seite nach unten verschieben</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Seite löschen</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Seiten aus PDF-Dateien anhängen …</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Seite als Bild speichern …</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Seitenaktionen</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Seiten angehängt</translation>
    </message>
</context>
</TS>
