<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Просмотр кода</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Вырезание объектов</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Отображение Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Обрезка медиа</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>Правка PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Перестановка в таблицах</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Включить предпросмотр по пробелу</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Отпустите, чтобы просмотреть здесь</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Перетащите файл, чтобы открыть его</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Перейти к следующему или предыдущему файлу</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Перетащите файл сюда или выберите его</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Перетащить</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Изменить файл на месте</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Предпросмотр выбранного файла в Thunar</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Открыть файловый менеджер</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Приложение по умолчанию</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Открывать файлы в Brevix по умолчанию</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Настроить</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Нажмите пробел в Thunar для предпросмотра</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Быстрый старт</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Выберите файл в Thunar и нажмите пробел.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Удалить из недавних</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>НЕДАВНИЕ ФАЙЛЫ</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Открывает типов файлов: %1</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Включить</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Включено</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Включите предпросмотр по пробелу, чтобы заглядывать в файлы из Thunar.</translation>
    </message>
</context>
</TS>
