<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Usar o Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Por exemplo</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Você pode alterar isso a qualquer momento nas Configurações.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Seus outros aplicativos continuam como estão</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>O Brevix altera apenas os tipos de arquivo recomendados.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Abrir arquivos com o Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Como um arquivo se torna uma visualização e uma exportação.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Analisar</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Fluxo de visualização</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Abrir o Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>HERBÁRIO · Nº 12</translation>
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
        <translation>Crescimento acima do plano</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>RELATÓRIO</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1.284 pedidos neste trimestre</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>T3 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Vendas do T3 disparam</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Vendas do T3</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Leste</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Crescimento</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Receita</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Sul</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Verificando se o Brevix consegue ler a lista de arquivos do Thunar…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>O Brevix tem permissão para ver a barra de espaço; ative a visualização.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Pressione Espaço em um arquivo no Thunar para visualizá-lo.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Selecione um arquivo no Thunar e pressione Espaço. Experimente aqui: Espaço, Cima e Baixo funcionam.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Usar visualização em lista</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>O Thunar mostra melhor a visualização pela barra de espaço na visualização em lista, com o caminho completo no título.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Visualizar com a barra de espaço</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Boas-vindas ao Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Veja o conteúdo de qualquer arquivo com a barra de espaço, direto do Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Recortar</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diagrama</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Reordenar</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Destacar</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>A visualização pela barra de espaço está ativada</translation>
    </message>
</context>
</TS>
