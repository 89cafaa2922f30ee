<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Przeglądaj kod</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Wycinaj obiekty z obrazów</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Renderuj Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Przycinaj multimedia</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>Edytuj pliki PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Przestawiaj tabele</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Włącz podgląd spacją</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Puść, aby wyświetlić podgląd tutaj</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Upuść plik, aby go otworzyć</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Przejdź do następnego lub poprzedniego pliku</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Upuść plik tutaj lub wybierz go</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Upuść</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Edytuj plik w miejscu</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Podgląd zaznaczonego pliku w Thunarze</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Otwórz menedżer plików</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Domyślna aplikacja</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Domyślnie otwieraj pliki w Brevix</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Skonfiguruj</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Naciśnij spację w Thunarze, aby wyświetlić podgląd</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Szybki start</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Zaznacz plik w Thunarze i naciśnij spację.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Usuń z ostatnich</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>OSTATNIE PLIKI</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Otwiera typy plików: %1</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Włącz</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Włącz podgląd spacją, aby zaglądać do plików z Thunara.</translation>
    </message>
</context>
</TS>
