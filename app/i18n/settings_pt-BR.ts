<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Barra de espaço</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Aplicativos padrão</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>O Brevix abre %1 destes grupos com um clique duplo no Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Escolha quais arquivos um clique duplo no Thunar abre no Brevix.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Aplicar recomendados</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Recomendados</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Opcionais</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Estes tipos geralmente têm um aplicativo próprio. Torne o Brevix o padrão deles só se preferir.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Definir como padrão</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Abre com %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Não atribuídas neste sistema: %1. O banco de dados MIME atribui essas extensões a outros tipos de arquivo, então elas mantêm o próprio aplicativo.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Aplicando…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Aplicativos padrão atualizados</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Alguns grupos ainda abrem com outro aplicativo.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Pressione a barra de espaço no Thunar para visualizar o arquivo selecionado.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Visualização pela barra de espaço</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message id="settings.shortcut.up">
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message id="settings.shortcut.down">
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message id="settings.shortcut.navigate">
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>O Brevix precisa de %1 para ver a barra de espaço no Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>A acessibilidade está desativada, então o Brevix não consegue ver a barra de espaço no Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>O Thunar está mostrando ícones: use a visualização em lista.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Usar visualização em lista</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Abra o Thunar para que o Brevix possa encontrá-lo.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Abrir o Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>A barra de espaço não está sendo monitorada no momento.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>A barra de espaço lê o arquivo selecionado da visualização em lista do Thunar e a pasta do caminho completo no título da janela. Janelas abertas do Thunar adotam o título na próxima troca de pasta.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Configurar o Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Configurado</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Não é possível ler as configurações do Thunar: o xfconf-query não está instalado.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Comportamento</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Seguir o ambiente de trabalho ou manter o Brevix claro ou escuro.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>O idioma dos menus e das configurações.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>O novo idioma terá efeito quando o Brevix for iniciado novamente.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Não foi possível salvar as configurações em %1. As alterações valem apenas até o Brevix ser fechado.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Não foi possível ler o arquivo de configurações por inteiro; ele foi mantido como %1, e o que pôde ser lido continua em uso.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Iniciar o Brevix ao entrar na sessão, para que a barra de espaço funcione no Thunar na hora.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Seu ambiente de trabalho precisa permitir que o Brevix inicie com a sessão.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Mostrar entrada</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Atualizado · verificado às %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>A versão %1 está disponível.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>A versão %1 está pronta para instalar.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Instalando a versão %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Ainda não verificado.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>Instalar %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Verificar automaticamente</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Procurar uma nova versão em segundo plano, no máximo a cada quinze minutos.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Mova o Brevix para a pasta de instalação dele para atualizá-lo.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Ocultar da barra de tarefas</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>O Brevix continua em execução na área de notificação, sem entrada na barra de tarefas.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Suíço</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Texto menor</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Texto maior</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Escreva para %1 com ideias ou problemas.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Escrever</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Site</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Visitar</translation>
    </message>
</context>
</TS>
