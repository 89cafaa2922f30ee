<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Применено</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Использовать Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Например</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Это можно изменить в любое время в параметрах.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Остальные приложения останутся без изменений</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix меняет только рекомендуемые типы файлов.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Открывать файлы в Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Как файл становится предпросмотром и экспортом.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Разбор</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Конвейер предпросмотра</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Открыть Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>ГЕРБАРИЙ · № 12</translation>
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
        <translation>Рост опережает план</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>ОТЧЁТ</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1 284 заказа в этом квартале</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>3-й кв. 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Продажи в 3-м квартале взлетели</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Продажи за 3-й квартал</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Рост</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Север</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Заказы</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Выручка</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Юг</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Проверка, может ли Brevix читать список файлов Thunar…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix разрешено видеть пробел; включите предпросмотр.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Нажмите пробел на файле в Thunar, чтобы просмотреть его.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Выберите файл в Thunar и нажмите пробел. Попробуйте здесь: работают пробел и стрелки вверх и вниз.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Использовать режим списка</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar лучше всего показывает предпросмотр по пробелу в режиме списка с полным путём в заголовке.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Предпросмотр по пробелу</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Добро пожаловать в Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Заглядывайте в любой файл нажатием пробела прямо из Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Вырезать</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Диаграмма</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Мозаика</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Порядок</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Выделение</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>Предпросмотр по пробелу включён</translation>
    </message>
</context>
</TS>
