<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>orvane %1
Copyright (c) 2026 L&apos;équipe Orvane
Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</source>
        <translation>orvane %1
Copyright (c) 2026 The Orvane team
MIT license: you are free to change and redistribute this game.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>orvane : option non reconnue « %1 »
</source>
        <translation>orvane: unrecognized option &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>orvane : opérande superflu « %1 »
</source>
        <translation>orvane: extra operand &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>Saisissez « orvane --help » pour plus d&apos;informations.
</source>
        <translation>Try &apos;orvane --help&apos; for more information.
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
        <translation>Usage: orvane [OPTION]...
A one-armed bandit for one player: stake €1 to €%1 and pull the lever.

      --help     display this help and exit
      --version  output version information and exit

Qt&apos;s display options, such as -platform, -display and -style, are
accepted too; see orvane(6).

Website: &lt;https://orvane.example&gt;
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
        <translation>Bank €100</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gains - Meilleur Score - A propos</source>
        <translation>Paytable, best score and about Orvane</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Rouleau %1</source>
        <translation>Reel %1</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>Mise € </source>
        <translation>Stake € </translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Banque </source>
        <translation>Bank </translation>
    </message>
    <message>
        <source>Ca roule ...</source>
        <translation>Spinning…</translation>
    </message>
    <message>
        <source>Gagné %1 €</source>
        <translation>You win €%1</translation>
    </message>
    <message>
        <source>Jackpot !!! Gagné %1 €</source>
        <translation>Jackpot! You win €%1</translation>
    </message>
    <message>
        <source>Perdu !</source>
        <translation>No win</translation>
    </message>
    <message>
        <source>%1 - Banque %2 €</source>
        <translation>%1 – Bank €%2</translation>
    </message>
    <message>
        <source>Réalisé par : %1</source>
        <translation>Held by: %1</translation>
    </message>
    <message>
        <source>La banque est vide : le prochain lancer termine la partie</source>
        <translation>The bank is empty: the next spin ends the game</translation>
    </message>
    <message>
        <source>Bravo ! - Meilleur score !</source>
        <translation>Well done – a new best score!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Faillite ! La banque ne fait pas de crédit !</source>
        <translation>Bankrupt! The bank does not give credit.</translation>
    </message>
    <message>
        <source>Le meilleur score n&apos;a pas pu être enregistré dans le fichier de réglages :
%1</source>
        <translation>The best score could not be saved to the settings file:
%1</translation>
    </message>
    <message>
        <source>Banque %1 - Mise € %2</source>
        <translation>Bank %1 – Stake €%2</translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation>Last spin: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Best score: %1</translation>
    </message>
    <message>
        <source>Bravo ! - Vous quittez avec%1.</source>
        <translation>You leave with %1.</translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>La mise maxi est de %1 Euros</source>
        <translation>The highest stake is €%1</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Meilleur Score</source>
        <translation>Best score</translation>
    </message>
    <message>
        <source>Bravo vous avez réalisé le meilleur score !!!</source>
        <translation>You set a new best score!</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Best score: %1</translation>
    </message>
    <message>
        <source>Anonyme</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Pour valider : Tab, puis Entrée sur le bouton OK</source>
        <translation>To confirm, press Tab, then Enter on the OK button</translation>
    </message>
</context>
<context>
    <name>SafeFileReplacement</name>
    <message>
        <source>orvane : %1 : le meilleur score est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque
</source>
        <translation>orvane: %1: the best score is saved, but its folder could not be flushed to the disk
</translation>
    </message>
</context>
<context>
    <name>SdlClipPlayer</name>
    <message>
        <source>Effets sonores</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>orvane : pas de son : %1
</source>
        <translation>orvane: no sound: %1
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.
</source>
        <translation>orvane: no graphical display is available; start the game from a desktop session.
</translation>
    </message>
</context>
<context>
    <name>SymbolPictures</name>
    <message>
        <source>Citron</source>
        <translation>Lemon</translation>
    </message>
    <message>
        <source>Cerise</source>
        <translation>Cherry</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Prune</source>
        <translation>Plum</translation>
    </message>
    <message>
        <source>Cloche</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>Étoile</source>
        <translation>Star</translation>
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
        <translation>Paytable, best score and about Orvane</translation>
    </message>
    <message>
        <source>Les gains - Pour 1 € </source>
        <translation>Paytable for a €1 stake </translation>
    </message>
    <message>
        <source>Meilleur Score </source>
        <translation>Best score </translation>
    </message>
    <message>
        <source>A propos </source>
        <translation>About </translation>
    </message>
    <message>
        <source>Réalisé par</source>
        <translation>Held by</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Orvane Version %1</source>
        <translation>Orvane version %1</translation>
    </message>
    <message>
        <source>L&apos;équipe Orvane - Décembre 2026</source>
        <translation>The Orvane team – Dec 2026</translation>
    </message>
    <message>
        <source>Url : %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>E-Mail : %1</source>
        <translation>Email: %1</translation>
    </message>
    <message>
        <source>Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.</source>
        <translation>Donate with PayPal: free, fast and secure</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 Euros</source>
        <translation>€%1</translation>
    </message>
    <message>
        <source>Remplace n&apos;importe quelle image dans les deux dernières colonnes.</source>
        <translation>Counts as any symbol on the second and third reels</translation>
    </message>
    <message>
        <source> * Les gains sont multipliés par la mise</source>
        <translation>Wins are multiplied by the stake</translation>
    </message>
    <message>
        <source>Meilleur Score %1</source>
        <translation>Best score: %1</translation>
    </message>
    <message>
        <source>Réalisé par %1</source>
        <translation>Held by: %1</translation>
    </message>
    <message>
        <source>:/pictures/donate.png</source>
        <translation>:/pictures/donate_en.png</translation>
    </message>
</context>
</TS>
