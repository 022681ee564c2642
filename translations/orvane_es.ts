<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>orvane %1
Copyright (c) 2026 L&apos;équipe Orvane
Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</source>
        <translation>orvane %1
Copyright (c) 2026 El equipo de Orvane
Licencia MIT: puedes modificar y redistribuir este juego libremente.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>orvane : option non reconnue « %1 »
</source>
        <translation>orvane: opción no reconocida «%1»
</translation>
    </message>
    <message>
        <source>orvane : opérande superflu « %1 »
</source>
        <translation>orvane: operando sobrante «%1»
</translation>
    </message>
    <message>
        <source>Saisissez « orvane --help » pour plus d&apos;informations.
</source>
        <translation>Prueba «orvane --help» para más información.
</translation>
    </message>
    <message>
        <source>Utilisation : orvane [OPTION]...
Bandit manchot pour un joueur : misez de 1 à %1 € et tirez le levier.

      --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Les options de Qt pour l&apos;affichage sont acceptées aussi, comme -platform,
-display ou -style : voir orvane(6).

Page d&apos;accueil : &lt;https://orvane.example&gt;
</source>
        <translation>Uso: orvane [OPCIÓN]...
Tragaperras para un jugador: apuesta de 1 a %1&#xa0;€ y tira de la palanca.

      --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

También se admiten las opciones de pantalla de Qt, como -platform,
-display o -style: véase orvane(6).

Web: &lt;https://orvane.example&gt;
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvane v%1</source>
        <translation>Orvane v%1</translation>
    </message>
    <message>
        <source>Banque 100 €</source>
        <translation>Saldo 100&#xa0;€</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Gains - Meilleur Score - A propos</source>
        <translation>Premios, récord y acerca de Orvane</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Rouleau %1</source>
        <translation>Rodillo %1</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Mise € </source>
        <translation>Apuesta </translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Banque </source>
        <translation>Saldo </translation>
    </message>
    <message>
        <source>Ca roule ...</source>
        <translation>Girando…</translation>
    </message>
    <message>
        <source>Gagné %1 €</source>
        <translation>Has ganado %1&#xa0;€</translation>
    </message>
    <message>
        <source>Jackpot !!! Gagné %1 €</source>
        <translation>¡Jackpot! Has ganado %1&#xa0;€</translation>
    </message>
    <message>
        <source>Perdu !</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>%1 - Banque %2 €</source>
        <translation>%1 – Saldo %2&#xa0;€</translation>
    </message>
    <message>
        <source>Réalisé par : %1</source>
        <translation>Conseguido por: %1</translation>
    </message>
    <message>
        <source>La banque est vide : le prochain lancer termine la partie</source>
        <translation>No te queda saldo: la próxima tirada termina la partida</translation>
    </message>
    <message>
        <source>Bravo ! - Meilleur score !</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Faillite ! La banque ne fait pas de crédit !</source>
        <translation>¡Bancarrota! La banca no fía.</translation>
    </message>
    <message>
        <source>Le meilleur score n&apos;a pas pu être enregistré dans le fichier de réglages :
%1</source>
        <translation>No se ha podido guardar el récord en el archivo de configuración:
%1</translation>
    </message>
    <message>
        <source>Banque %1 - Mise € %2</source>
        <translation>Saldo %1 – Apuesta %2&#xa0;€</translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation>Última tirada: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Récord: %1</translation>
    </message>
    <message>
        <source>Bravo ! - Vous quittez avec%1.</source>
        <translation>Dejas la partida con %1.</translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>La mise maxi est de %1 Euros</source>
        <translation>Apuesta máxima: %1&#xa0;€</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Meilleur Score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Bravo vous avez réalisé le meilleur score !!!</source>
        <translation>¡Enhorabuena, has batido el récord!</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Récord: %1</translation>
    </message>
    <message>
        <source>Anonyme</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Pour valider : Tab, puis Entrée sur le bouton OK</source>
        <translation>Para confirmar, pulsa Tab y luego Intro en el botón Aceptar</translation>
    </message>
</context>
<context>
    <name>SafeFileReplacement</name>
    <message>
        <source>orvane : %1 : le meilleur score est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque
</source>
        <translation>orvane: %1: el récord se ha guardado, pero su carpeta no se ha podido volcar al disco
</translation>
    </message>
</context>
<context>
    <name>SdlClipPlayer</name>
    <message>
        <source>Effets sonores</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>orvane : pas de son : %1
</source>
        <translation>orvane: sin sonido: %1
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.
</source>
        <translation>orvane: no hay entorno gráfico; inicia el juego desde una sesión de escritorio.
</translation>
    </message>
</context>
<context>
    <name>SymbolPictures</name>
    <message>
        <source>Citron</source>
        <translation>Limón</translation>
    </message>
    <message>
        <source>Cerise</source>
        <translation>Cereza</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Prune</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Cloche</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Étoile</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>BAR</source>
        <translation>BAR</translation>
    </message>
</context>
<context>
    <name>WinningsWindow</name>
    <message>
        <source>Les Gains - Meilleur Score - A propos</source>
        <translation>Premios, récord y acerca de Orvane</translation>
    </message>
    <message>
        <source>Les gains - Pour 1 € </source>
        <translation>Premios por 1&#xa0;€ apostado </translation>
    </message>
    <message>
        <source>Meilleur Score </source>
        <translation>Récord </translation>
    </message>
    <message>
        <source>A propos </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Réalisé par</source>
        <translation>Conseguido por</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Orvane Version %1</source>
        <translation>Orvane versión %1</translation>
    </message>
    <message>
        <source>L&apos;équipe Orvane - Décembre 2026</source>
        <translation>El equipo de Orvane, dic. de 2026</translation>
    </message>
    <message>
        <source>Url : %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>E-Mail : %1</source>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.</source>
        <translation>Haz un donativo con PayPal: gratis, rápido y seguro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1 Euros</source>
        <translation>%1&#xa0;€</translation>
    </message>
    <message>
        <source>Remplace n&apos;importe quelle image dans les deux dernières colonnes.</source>
        <translation>Vale por cualquier símbolo del segundo y el tercer rodillo</translation>
    </message>
    <message>
        <source> * Les gains sont multipliés par la mise</source>
        <translation>Los premios se multiplican por la apuesta</translation>
    </message>
    <message>
        <source>Meilleur Score %1</source>
        <translation>Récord: %1</translation>
    </message>
    <message>
        <source>Réalisé par %1</source>
        <translation>Conseguido por: %1</translation>
    </message>
    <message>
        <source>:/pictures/donate.png</source>
        <translation>:/pictures/donate_en.png</translation>
    </message>
</context>
</TS>
