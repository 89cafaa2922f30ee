<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Débit binaire</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Exporter l’audio</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Informations audio</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Copier en PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Copier la source</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Afficher la source</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Fenêtre d’affichage</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Copier en PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Détourer le sujet</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Détourer</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Masquer la pellicule</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Afficher la pellicule</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Adaptatif</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Damier</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Fond</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Traduire l’image</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Copier en texte enrichi</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Document Word</translation>
    </message>
    <message id="md.export.html">
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message id="md.export.pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="md.export.png">
        <source>PNG Image</source>
        <translation>Image PNG</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Durée complète</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Ouvrir dans une fenêtre</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Supprimer la piste audio</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Exporter l’extrait</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Exporter l’extrait…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Annoter l’image</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Copier l’image</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
</context>
</TS>
