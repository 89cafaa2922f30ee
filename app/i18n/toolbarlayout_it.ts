<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Esporta audio</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Informazioni audio</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Copia come PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Copia sorgente</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Salva come PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Mostra sorgente</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Area di visualizzazione</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Copia come PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Scontorna soggetto</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Scontorna</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Nascondi pellicola</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Mostra pellicola</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Riconosci testo</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Adattivo</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Scacchiera</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Sfondo</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Traduci immagine</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Copia come testo formattato</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Documento Word</translation>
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
        <translation>Immagine PNG</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Durata completa</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Apri in una finestra</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Rimuovi traccia audio</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Esporta clip</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Esporta clip…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Fotogramma</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Annota fotogramma</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Copia fotogramma</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Salva fotogramma…</translation>
    </message>
</context>
</TS>
