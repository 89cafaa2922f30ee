<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Le fichier n’a pas pu être lu comme document PDF, ou il est protégé par un mot de passe.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Le rendu de cette page a échoué.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>Le document PDF n’a pas pu être enregistré.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>Ce PDF est signé. Enregistrer des modifications par-dessus rompt sa signature : enregistrez-les dans une copie pour garder le fichier signé intact.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (modifié)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>La page n’a pas pu être exportée en image.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Pivoter la page</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Avant</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Monter la page</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Après</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Descendre la page</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Ajouter des pages depuis des fichiers PDF…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Enregistrer la page comme image…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Actions sur la page</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Pages ajoutées</translation>
    </message>
</context>
</TS>
