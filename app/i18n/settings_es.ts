<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Barra espaciadora</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Aplicaciones predeterminadas</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix abre %1 de estos grupos con un doble clic en Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Elija qué archivos abre en Brevix un doble clic en Thunar.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Aplicar recomendación</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Estos tipos suelen tener una aplicación propia. Haga de Brevix su aplicación predeterminada solo si lo prefiere.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Establecer como predeterminada</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Se abre con %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Sin asignar en este sistema: %1. La base de datos MIME asigna estas extensiones a otros tipos de archivo, así que conservan su propia aplicación.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Aplicando…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Aplicaciones predeterminadas actualizadas</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Algunos grupos todavía se abren con otra aplicación.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Pulse la barra espaciadora en Thunar para previsualizar el archivo seleccionado.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Vista previa con la barra espaciadora</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Vista previa</translation>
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
        <translation>Brevix necesita %1 para ver la barra espaciadora en Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>La accesibilidad está desactivada, así que Brevix no puede ver la barra espaciadora en Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar muestra iconos: use su vista de lista.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Usar vista de lista</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Abra Thunar para que Brevix pueda encontrarlo.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Abrir Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>La barra espaciadora no se está vigilando en este momento.</translation>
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
        <translation>La barra espaciadora lee el archivo seleccionado de la vista de lista de Thunar y la carpeta de la ruta completa del título de la ventana. Las ventanas de Thunar abiertas adoptan el título en su próximo cambio de carpeta.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Configurar Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Configurado</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>No se puede leer la configuración de Thunar: xfconf-query no está instalado.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Comportamiento</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Seguir al escritorio o mantener Brevix claro u oscuro.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>El idioma de los menús y la configuración.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>El nuevo idioma se aplicará cuando Brevix se vuelva a iniciar.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>No se pudo guardar la configuración en %1. Los cambios solo duran hasta que se cierre Brevix.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>No se pudo leer completo el archivo de configuración; se conserva como %1 y se sigue usando lo que se pudo leer.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Iniciar Brevix al iniciar sesión, para que la barra espaciadora funcione en Thunar de inmediato.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Su escritorio debe permitir que Brevix se inicie al iniciar sesión.</translation>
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
        <translation>Actualizado · comprobado a las %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>La versión %1 está disponible.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>La versión %1 está lista para instalarse.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Instalando la versión %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Aún no se ha comprobado.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>Instalar %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Comprobar automáticamente</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Buscar una versión nueva en segundo plano, como mucho cada quince minutos.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Mueva Brevix a su carpeta de instalación para actualizarlo.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Ayuda</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Ocultar de la barra de tareas</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix sigue funcionando en el área de estado sin entrada en la barra de tareas.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Suizo</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Texto más pequeño</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Texto más grande</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Escriba a %1 con ideas o problemas.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Sitio web</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Visitar</translation>
    </message>
</context>
</TS>
