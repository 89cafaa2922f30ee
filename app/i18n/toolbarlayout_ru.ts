<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Битрейт</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Экспорт аудио</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Сведения об аудио</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Копировать как PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Копировать исходный код</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Сохранить как PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Показать исходный код</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Область просмотра</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Копировать как PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Вырезать объект</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Вырезать</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Скрыть ленту</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Показать ленту</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Распознать текст</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Адаптивный</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Шахматная доска</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Тёмный</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Светлый</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Фон</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Перевести изображение</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Копировать как форматированный текст</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Документ Word</translation>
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
        <translation>Изображение PNG</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Полностью</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Открыть в окне</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Удалить звуковую дорожку</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Экспорт клипа</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Экспорт клипа…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Аннотировать кадр</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Копировать кадр</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Сохранить кадр…</translation>
    </message>
</context>
</TS>
