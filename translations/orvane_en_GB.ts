<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Utilisation : orvane [OPTION]...
Bandit manchot pour un joueur : misez de 1 à %1 € et tirez le levier.

      --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Les options de Qt pour l&apos;affichage sont acceptées aussi, comme -platform,
-display ou -style : voir orvane(6).

Page d&apos;accueil : &lt;https://orvane.example&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane %1
Copyright (c) 2026 L&apos;équipe Orvane
Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</source>
        <translation>orvane %1
Copyright (c) 2026 The Orvane team
MIT licence: you are free to change and redistribute this game.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>orvane : option non reconnue « %1 »
</source>
        <translation>orvane: unrecognised option &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>orvane : opérande superflu « %1 »
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisissez « orvane --help » pour plus d&apos;informations.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvane v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque 100 €</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gains - Meilleur Score - A propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rouleau %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise € </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca roule ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gagné %1 €</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot !!! Gagné %1 €</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdu !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Banque %2 €</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque %1 - Mise € %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La banque est vide : le prochain lancer termine la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réalisé par : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bravo ! - Meilleur score !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bravo ! - Vous quittez avec%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faillite ! La banque ne fait pas de crédit !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le meilleur score n&apos;a pas pu être enregistré dans le fichier de réglages :
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>La mise maxi est de %1 Euros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Meilleur Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bravo vous avez réalisé le meilleur score !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour valider : Tab, puis Entrée sur le bouton OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonyme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFileReplacement</name>
    <message>
        <source>orvane : %1 : le meilleur score est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SdlClipPlayer</name>
    <message>
        <source>orvane : pas de son : %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effets sonores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SymbolPictures</name>
    <message>
        <source>Citron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Étoile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinningsWindow</name>
    <message>
        <source>Les Gains - Meilleur Score - A propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les gains - Pour 1 € </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilleur Score </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réalisé par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;équipe Orvane - Décembre 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Url : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/pictures/donate.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Euros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplace n&apos;importe quelle image dans les deux dernières colonnes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> * Les gains sont multipliés par la mise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilleur Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réalisé par %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
