<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Zastosowano</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Użyj Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Na przykład</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Można to zmienić w dowolnej chwili w ustawieniach.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Pozostałe aplikacje pozostaną bez zmian</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix zmienia tylko zalecane typy plików.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Otwieraj pliki w Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Jak plik staje się podglądem i eksportem.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Analiza</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Potok podglądu</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Otwórz Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>ZIELNIK · NR 12</translation>
    </message>
    <message id="onboarding.leaf.contact">
        <source>ana@cadro.example</source>
        <translation>ana@cadro.example</translation>
    </message>
    <message id="onboarding.leaf.species">
        <source>Ficus lyrata</source>
        <translation>Ficus lyrata</translation>
    </message>
    <message id="onboarding.report.growth">
        <source>Growth ahead of plan</source>
        <translation>Wzrost powyżej planu</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>RAPORT</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1284 zamówienia w tym kwartale</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>III kw. 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Sprzedaż w III kwartale szybuje</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Sprzedaż w III kwartale</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Wschód</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Wzrost</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Północ</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Zamówienia</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Przychód</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Południe</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Zachód</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Sprawdzanie, czy Brevix może odczytać listę plików Thunara…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix może widzieć spację; włącz podgląd.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Naciśnij spację na pliku w Thunarze, aby wyświetlić jego podgląd.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Zaznacz plik w Thunarze i naciśnij spację. Wypróbuj tutaj: działają spacja oraz strzałki w górę i w dół.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Użyj widoku listy</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar najlepiej pokazuje podgląd spacją w widoku listy z pełną ścieżką w tytule.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Podgląd spacją</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Witaj w Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Zajrzyj do dowolnego pliku spacją, prosto z Thunara.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Rozpocznij</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Wytnij</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mozaika</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Zmień kolejność</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Wyróżnienie</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>Podgląd spacją jest włączony</translation>
    </message>
</context>
</TS>
