<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Applicato</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Usa Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Per esempio</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>È possibile cambiarlo in qualsiasi momento nelle Impostazioni.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Le altre applicazioni restano come sono</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix cambia solo i tipi di file consigliati.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Apri i file con Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Come un file diventa un'anteprima e un'esportazione.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Analisi</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Flusso dell'anteprima</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Apri Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>ERBARIO · N. 12</translation>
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
        <translation>Crescita oltre il piano</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>RAPPORTO</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1.284 ordini in questo trimestre</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>T3 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Vendite del T3 in forte crescita</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Vendite T3</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Crescita</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Ordini</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Ricavi</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Verifica che Brevix possa leggere l'elenco dei file di Thunar…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix può vedere la barra spaziatrice; attivare l'anteprima.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Premere Spazio su un file in Thunar per vederne l'anteprima.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Selezionare un file in Thunar e premere Spazio. Provare qui: funzionano Spazio, Su e Giù.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Usa vista a elenco</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar mostra al meglio l'anteprima con la barra spaziatrice nella vista a elenco, con il percorso completo nel titolo.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Anteprima con la barra spaziatrice</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Benvenuti in Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Uno sguardo dentro qualsiasi file con la barra spaziatrice, direttamente da Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Scontorna</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diagramma</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Riordina</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Evidenzia</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>Anteprima con la barra spaziatrice attiva</translation>
    </message>
</context>
</TS>
